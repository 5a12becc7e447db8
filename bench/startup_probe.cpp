// The program's own start-up, stopped once the main menu is on screen.

#include "first_paint.h"

#include "app/application.h"
#include "shell/form59_main_menu.h"

#include "forms/form.h"

int main(int argc, char** argv)
{
    return app::run(argc, argv, [] { new bench::FirstPaintQuit(forms::form<shell::MainMenu>().window()); });
}

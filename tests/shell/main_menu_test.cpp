#include "shell/form59_main_menu.h"

#include "forms/testing/testing.h"

#include <gtest/gtest.h>

using namespace forms;
namespace ft = forms::testing;

TEST(MainMenu, smoke)
{
    ft::resetAll();
    form<shell::MainMenu>().show();
    EXPECT_EQ(ft::visibleNames(), QStringList{"Form59"});
}

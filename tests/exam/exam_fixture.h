#pragma once

// Shared set-up of the mock-paper tests: the program's windows, the fixture
// papers of tests/content/fixtures/windows/paper/ as content, and the way a
// user starts a paper (main menu, subject and mode, set, "确定").

#include "exam/form16_single_choice_page.h"
#include "exam/mock_paper.h"

#include "app/application.h"
#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"
#include "forms/testing/testing.h"
#include "shell/form09_analysis_window.h"
#include "shell/form10_paper_set_chooser.h"
#include "shell/form143_exam_notice.h"
#include "shell/form17_time_alarm.h"
#include "shell/form21_mock_exam_chooser.h"
#include "shell/form59_main_menu.h"
#include "shell/form71_result_sheet.h"

#include <gtest/gtest.h>

namespace exam_test {

namespace ft = forms::testing;

inline const content::Library& fixtures()
{
    static const content::Library l(QStringLiteral(":/fixtures/windows"), false);
    return l;
}

enum Subject { AccountingBasics = 0, FinancialRegulations = 1 };
enum Mode { Training = 0, Exam = 1 };

class ExamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        app::registerWindows();
        content::setWindowLibrary(&fixtures());
    }
    void TearDown() override
    {
        EXPECT_EQ(ft::boundsViolations(), 0);
        ft::resetAll();
        content::setWindowLibrary(nullptr);
    }

    // From the main menu to the first page of set `set` of a subject.
    void start(int subject, int mode, int set = 1)
    {
        if (forms::isLoaded<shell::Form10>() && forms::form<shell::Form10>().isVisible()) {
            ASSERT_TRUE(ft::click(forms::form<shell::Form10>().Command1)); // back to the mock-exam chooser
        } else {
            app::showStartWindow();
            ASSERT_TRUE(ft::click(forms::form<shell::MainMenu>().Command4));
        }
        auto& chooser = forms::form<shell::MockExamChooser>();
        ASSERT_TRUE(ft::click(chooser.Option1(subject)));
        ASSERT_TRUE(ft::click(chooser.Option2(mode)));
        ASSERT_TRUE(ft::click(chooser.Command4));
        auto& sets = forms::form<shell::PaperSetChooser>();
        ASSERT_TRUE(ft::choose(sets.Combo1, set - 1));
        ASSERT_TRUE(ft::click(sets.Command2));
        if (mode == Exam) {
            ASSERT_TRUE(ft::click(forms::form<shell::ExamNotice>().Command1));
        }
        ASSERT_EQ(ft::visibleNames(), QStringList{"Form16"});
    }

    static exam::Form16& page() { return forms::form<exam::Form16>(); }
    static forms::Label& state(int n) { return forms::form<shell::ResultSheet>().Label10(n); }
    static core::Module1& m() { return core::module1(); }
    static int current() { return exam::currentQuestion(); }

    // The cells of the page that show the current colour.
    static QList<int> currentCells()
    {
        QList<int> cells;
        for (const auto& [q, l] : page().cells())
            if (l->backColor() == core::ColorCurrent)
                cells << q;
        return cells;
    }

    // A user's answer to question n of the first page.
    static void answer(int n, const char* letter)
    {
        ASSERT_TRUE(ft::click(*page().cell(n)));
        const int i = QString::fromLatin1(letter).at(0).unicode() - 'A' + 1;
        ASSERT_TRUE(ft::click(page().Option1(i)));
    }

    ft::QuitRecorder m_quit;
    ft::MessageScript m_boxes;
};

} // namespace exam_test

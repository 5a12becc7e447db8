#pragma once

// Shared set-up of the practice window tests: the windows registered, the
// small sets of tests/content/fixtures/windows/ as content, and the way a
// user reaches a practice window (chapter, section, "本章节同步习题训练").

#include "practice/practice_window.h"
#include "study/study_window.h"

#include "content/content.h"
#include "core/module1.h"
#include "forms/named.h"
#include "forms/testing/testing.h"

#include <gtest/gtest.h>

namespace practice_test {

namespace ft = forms::testing;

inline const content::Library& fixtures()
{
    static const content::Library l(QStringLiteral(":/fixtures/windows"), false);
    return l;
}

class PracticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ft::resetAll();
        // Other suites put stand-ins under these names and take them away again.
        practice::registerPracticeWindows();
        practice::setLibrary(&fixtures());
    }
    void TearDown() override
    {
        EXPECT_EQ(ft::boundsViolations(), 0);
        ft::resetAll();
        practice::setLibrary(nullptr);
    }

    // The study window of a subject, on chapter k and section j, as the user leaves it.
    study::StudyWindow& study(const char* name, int k, int j)
    {
        auto* w = dynamic_cast<study::StudyWindow*>(forms::formNamed(QString::fromLatin1(name)));
        EXPECT_NE(w, nullptr);
        w->show();
        EXPECT_TRUE(ft::click(w->Optton(k))) << ft::lastRefusal().toStdString();
        EXPECT_TRUE(ft::choose(w->List1, j)) << ft::lastRefusal().toStdString();
        return *w;
    }

    // "本章节同步习题训练" on (k, j): the single-choice window it opens.
    practice::PracticeWindow& open(const char* studyName, int k, int j)
    {
        study::StudyWindow& s = study(studyName, k, j);
        EXPECT_TRUE(ft::click(s.Command1)) << ft::lastRefusal().toStdString();
        const QStringList shown = ft::visibleNames();
        EXPECT_EQ(shown.size(), 1) << shown.join(' ').toStdString();
        auto* w = shown.isEmpty() ? nullptr
                                  : dynamic_cast<practice::PracticeWindow*>(forms::formNamed(shown.front()));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static practice::PracticeWindow& shownPractice()
    {
        const QStringList shown = ft::visibleNames();
        EXPECT_EQ(shown.size(), 1) << shown.join(' ').toStdString();
        auto* w = dynamic_cast<practice::PracticeWindow*>(forms::formNamed(shown.value(0)));
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static int current() { return static_cast<int>(core::module1().CurrentQuestion.toInt()); }
    static int count() { return static_cast<int>(core::module1().QuestionCount.toInt()); }

    ft::QuitRecorder m_quit;
    ft::MessageScript m_boxes;
};

} // namespace practice_test

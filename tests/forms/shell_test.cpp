/*
 * Checks that openUrl calls made from a label's Click handler reach the shell recorder in call
 * order with their text unchanged, including the non-ASCII path and query, and that a hand-cursor
 * label shows the pointing hand. It also checks nesting: while an inner recorder lives, it alone
 * receives calls, and after it is destroyed the outer one receives the later calls.
 */
#include "fixture.h"

#include "forms/services.h"

using namespace forms;
namespace ft = forms::testing;
using conformance::W1;

namespace {

using FormsShellTest = conformance::FormsTest;

} // namespace

TEST_F(FormsShellTest, openUrlGoesToTheShellInOrderAndLiterally)
{
    W1::design.label("Link").at(120, 120, 3000, 300).caption("青禾网址").handCursor();
    form<W1>().get<Label>("Link").onClick([] {
        openUrl("http://www.qinghe-study.example/练习?第=1");
        openUrl("mailto:service@qinghe-study.example");
    });
    form<W1>().show();
    {
        ft::ShellRecorder shell;
        ASSERT_TRUE(ft::click(form<W1>().get<Label>("Link")));
        EXPECT_EQ(shell.opened(),
                  (QStringList{"http://www.qinghe-study.example/练习?第=1", "mailto:service@qinghe-study.example"}));
        EXPECT_EQ(form<W1>().get<Label>("Link").widget()->cursor().shape(), Qt::PointingHandCursor);
    }
    // A recorder gives the shell back when it goes; a nested one sees only its own.
    ft::ShellRecorder outer;
    {
        ft::ShellRecorder inner;
        openUrl("http://a.example");
        EXPECT_EQ(inner.opened(), QStringList{"http://a.example"});
    }
    // The a.example call went only to the inner recorder, so the outer list holds just this one.
    openUrl("http://b.example");
    EXPECT_EQ(outer.opened(), QStringList{"http://b.example"});
}

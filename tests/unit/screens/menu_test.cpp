// The passage menu: the pages of titles, the selection bar, the page keys,
// the preview question and the way out.
#include "front_fixtures.h"
#include "screens/menu.h"

#include <gtest/gtest.h>

namespace kestomar {
namespace {

using test::fillCatalog;
using test::rowsWithAttribute;
using test::Scene;

constexpr std::uint8_t attrBar = 0x0F;
constexpr std::uint8_t attrTitle = 0x71;
const std::string ruleLine(40, '=');
const std::string blankTitle(38, ' ');

struct Menu : Scene {
    explicit Menu(int passages) {
        console.setTextMode(mode40x25);
        fillCatalog(game, passages);
    }
    void run() { choosePassage(game); }
    void runUntilKeysRunOut() {
        test::runUntilKeysRunOut([&] { run(); });
    }
    // The title shown on a board row, without its alignment blanks.
    [[nodiscard]] std::string titleOnRow(int screenRow) const {
        std::string text = cells(screenRow, 2, 39);
        std::size_t start = text.find_first_not_of(' ');
        return start == std::string::npos ? std::string() : text.substr(start);
    }
    // The screen rows holding the selection bar.
    [[nodiscard]] std::vector<int> barRows() const { return rowsWithAttribute(*this, attrBar); }
};

TEST(PassageMenu, FirstPageLayout) {
    Menu s(3);
    s.runUntilKeysRunOut();

    EXPECT_EQ(s.cells(1, 3, 10), "1 'סמ ףד");
    EXPECT_EQ(s.cells(1, 25, 34), " : עטק רחב");
    EXPECT_EQ(s.attr(3, 1), 0x75);
    EXPECT_EQ(s.attr(34, 1), 0x75);
    EXPECT_EQ(s.row(2), ruleLine);
    EXPECT_EQ(s.attr(1, 2), 0x70);

    EXPECT_EQ(s.titleOnRow(3), "passage 1");
    EXPECT_EQ(s.titleOnRow(5), "passage 3");
    for (int r = 6; r <= 21; ++r)
        EXPECT_EQ(s.cells(r, 2, 39), blankTitle) << r;
    // The bar on the first title, columns 2 to 39 only.
    EXPECT_EQ(s.barRows(), std::vector<int>{3});
    EXPECT_EQ(s.attr(39, 3), attrBar);
    EXPECT_EQ(s.attr(1, 3), 0x70);
    EXPECT_EQ(s.attr(40, 3), 0x70);
    for (int r : {4, 5, 6, 21})
        EXPECT_EQ(s.attr(2, r), attrTitle) << r;

    // One page: both page-key places are "=" runs.
    EXPECT_EQ(s.row(23), ruleLine);
    EXPECT_EQ(s.attr(2, 23), 0x70);
    EXPECT_EQ(s.cells(24, 4, 39), "Enter - שקהו הריחבל ↑ ↓ םיציחב שמתשה");
    EXPECT_EQ(s.attr(4, 24), 0x74);
    EXPECT_EQ(s.cells(25, 13, 25), "Esc -  האיציל");
    EXPECT_EQ(s.attr(13, 25), 0x70);
    EXPECT_EQ(s.device.bells(), 0);
}

TEST(PassageMenu, PagesByCatalogSize) {
    struct Case {
        int passages;
        int pages;
        int titlesOnLastPage;
    };
    const Case cases[] = {{1, 1, 1}, {19, 1, 19}, {20, 2, 1}, {100, 6, 5}};
    for (const Case& c : cases) {
        Menu s(c.passages);
        // PgDn to the last page, then once more: refused there.
        for (int i = 0; i < c.pages; ++i)
            s.device.extended(scanPgDn);
        s.runUntilKeysRunOut();
        const std::string label = std::to_string(c.pages) + " 'סמ ףד";
        EXPECT_EQ(s.cells(1, 3, 10), label) << c.passages;
        EXPECT_EQ(s.device.bells(), 1) << c.passages;

        const int firstOnPage = (c.pages - 1) * 19 + 1;
        EXPECT_EQ(s.titleOnRow(3), "passage " + std::to_string(firstOnPage)) << c.passages;
        const int lastRow = 2 + c.titlesOnLastPage;
        EXPECT_EQ(s.titleOnRow(lastRow), "passage " + std::to_string(c.passages)) << c.passages;
        for (int r = lastRow + 1; r <= 21; ++r) {
            EXPECT_EQ(s.cells(r, 2, 39), blankTitle) << c.passages << " row " << r;
            EXPECT_EQ(s.attr(2, r), attrTitle) << c.passages << " row " << r;
        }
        EXPECT_EQ(s.cells(23, 29, 40), "============") << c.passages;
        if (c.pages > 1) {
            EXPECT_EQ(s.cells(23, 2, 14), "PgUp-םדוק ףדל") << c.passages;
            EXPECT_EQ(s.attr(2, 23), 0x75) << c.passages;
        } else {
            EXPECT_EQ(s.cells(23, 2, 14), "=============") << c.passages;
        }
    }
}

TEST(PassageMenu, PageKeysOnTheFirstPage) {
    Menu s(40);
    s.device.extended(scanPgUp); // refused: there is no page before
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.device.bells(), 1);
    EXPECT_EQ(s.cells(23, 2, 14), "=============");
    EXPECT_EQ(s.cells(23, 29, 40), "PgDn-אבה ףדל");
    EXPECT_EQ(s.attr(40, 23), 0x75);
}

TEST(PassageMenu, MiddlePageShowsBothPageKeys) {
    Menu s(40);
    s.device.extended(scanPgDn);
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.cells(1, 3, 3), "2");
    EXPECT_EQ(s.cells(23, 2, 14), "PgUp-םדוק ףדל");
    EXPECT_EQ(s.cells(23, 29, 40), "PgDn-אבה ףדל");
    EXPECT_EQ(s.cells(23, 15, 28), std::string(14, '='));
}

TEST(PassageMenu, ArrowsWrapWithinThePage) {
    struct Case {
        const char* scene;
        int passages;
        std::vector<std::uint8_t> keys; // scan codes, after the page keys
        int pageDowns;
        int barRow; // screen row
    };
    const Case cases[] = {
        {"one passage, up", 1, {scanUp}, 0, 3},
        {"one passage, down", 1, {scanDown}, 0, 3},
        {"up from the first row to the last", 3, {scanUp}, 0, 5},
        {"down from the last row to the first", 3, {scanUp, scanDown}, 0, 3},
        {"down twice", 3, {scanDown, scanDown}, 0, 5},
        {"second page of 20, up", 20, {scanUp}, 1, 3},
        {"full page, up", 19, {scanUp}, 0, 21},
    };
    for (const Case& c : cases) {
        Menu s(c.passages);
        for (int i = 0; i < c.pageDowns; ++i)
            s.device.extended(scanPgDn);
        for (std::uint8_t key : c.keys)
            s.device.extended(key);
        s.runUntilKeysRunOut();
        EXPECT_EQ(s.barRows(), std::vector<int>{c.barRow}) << c.scene;
        EXPECT_EQ(s.device.bells(), 0) << c.scene;
        // The description puts the bar where it is drawn.
        const ScreenDescription& shown = s.console.described();
        EXPECT_EQ(shown.row, c.barRow) << c.scene;
        EXPECT_EQ(shown.chosen, c.barRow - 3) << c.scene;
        EXPECT_EQ(shown.items.at(static_cast<std::size_t>(shown.chosen)), s.titleOnRow(c.barRow))
            << c.scene;
    }
}

TEST(PassageMenu, AnotherPageStartsWithTheBarOnItsFirstRow) {
    Menu s(40);
    s.device.extended(scanDown).extended(scanDown).extended(scanDown).extended(scanPgDn);
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.barRows(), std::vector<int>{3});
    EXPECT_EQ(s.titleOnRow(3), "passage 20");
    // The description lists the page shown, the bar on its first title.
    std::vector<std::string> page;
    for (int n = 20; n <= 38; ++n)
        page.push_back("passage " + std::to_string(n));
    EXPECT_EQ(s.console.described().items, page);
    EXPECT_EQ(s.console.described().chosen, 0);
    EXPECT_EQ(screenKindName(s.console.described().screen), "menu");
    // Back on the first page the bar is again on the first row.
    Menu back(40);
    back.device.extended(scanPgDn).extended(scanDown).extended(scanPgUp);
    back.runUntilKeysRunOut();
    EXPECT_EQ(back.barRows(), std::vector<int>{3});
    EXPECT_EQ(back.titleOnRow(21), "passage 19");
}

TEST(PassageMenu, ShorterLastPageClearsTheBarOfTheFullPage) {
    Menu s(25);
    // The bar on row 19 of the first page, then the second page of 6 titles.
    s.device.extended(scanUp).extended(scanPgDn);
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.barRows(), std::vector<int>{3});
    EXPECT_EQ(s.cells(21, 2, 39), blankTitle);
    EXPECT_EQ(s.attr(2, 21), attrTitle);
}

TEST(PassageMenu, FillerTitleEndsItsPageEarly) {
    Menu s(30);
    s.game.catalog.title(5) = ShortText<40>("         a title holding ######");
    s.game.catalog.title(25) = ShortText<40>("######");
    s.device.extended(scanUp); // wraps to the last listed row
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.titleOnRow(6), "passage 4");
    for (int r = 7; r <= 21; ++r)
        EXPECT_EQ(s.cells(r, 2, 39), blankTitle) << r;
    EXPECT_EQ(s.barRows(), std::vector<int>{6});

    // The next page is not affected by the first, only by its own filler.
    Menu next(30);
    next.game.catalog.title(5) = ShortText<40>("######");
    next.game.catalog.title(25) = ShortText<40>("######");
    next.device.extended(scanPgDn);
    next.runUntilKeysRunOut();
    EXPECT_EQ(next.titleOnRow(3), "passage 20");
    EXPECT_EQ(next.titleOnRow(7), "passage 24");
    EXPECT_EQ(next.cells(8, 2, 39), blankTitle);
}

TEST(PassageMenu, PageEndingBeforeItsFirstTitleKeepsTheBarInTheList) {
    Menu s(3);
    s.game.catalog.title(1) = ShortText<40>("######");
    s.device.extended(scanUp).enter().type("k");
    s.run();
    // Nothing listed; the bar stays on the first row instead of leaving
    // the list for the "=" line, and Enter takes the page's first passage.
    EXPECT_EQ(s.cells(3, 2, 39), blankTitle);
    EXPECT_EQ(s.attr(2, 2), 0x70);
    EXPECT_EQ(s.game.catalog.selectedPassage, 1);
}

TEST(PassageMenu, EnterOnSecondPageThirdRowChoosesPassage22) {
    Menu s(30);
    s.device.extended(scanPgDn).extended(scanDown).extended(scanDown).enter();
    s.runUntilKeysRunOut(); // waiting for the preview answer
    EXPECT_EQ(s.game.catalog.selectedPassage, 22);
    // The page keys are gone: row 23 is one line of "=" again.
    EXPECT_EQ(s.row(23), ruleLine);
    EXPECT_EQ(s.attr(2, 23), 0x70);
    EXPECT_EQ(s.attr(40, 23), 0x70);
    // The question, with the two answer letters blinking white.
    EXPECT_EQ(s.cells(24, 3, 39), "? קחשמה ינפל עטקה תא תוארל ךנוצרב םאה");
    EXPECT_EQ(s.attr(3, 24), 0x75);
    EXPECT_EQ(s.cells(25, 15, 23), "(ל/כ) שקה");
    EXPECT_EQ(s.attr(15, 25), 0x75);
    EXPECT_EQ(s.attr(16, 25), 0xFF);
    EXPECT_EQ(s.attr(17, 25), 0x75);
    EXPECT_EQ(s.attr(18, 25), 0xFF);
    EXPECT_EQ(s.attr(21, 25), 0x75);
    // The list above stays as it was.
    EXPECT_EQ(s.titleOnRow(5), "passage 22");
    EXPECT_EQ(s.barRows(), std::vector<int>{5});
}

TEST(PassageMenu, PreviewAnswerKeys) {
    struct Case {
        std::string_view key;
        bool wanted;
    };
    // f and k are the Hebrew letters on those keys; Shift gives the Latin ones.
    const Case cases[] = {{"f", true}, {"F", true}, {"k", false}, {"K", false}};
    for (const Case& c : cases) {
        Menu s(2);
        s.game.previewWanted = !c.wanted;
        // Refused first: another letter, a digit, an arrow.
        s.device.enter().type("a").type("1").extended(scanDown).type(c.key);
        s.run();
        EXPECT_EQ(s.game.previewWanted, c.wanted) << c.key;
        EXPECT_EQ(s.device.bells(), 3) << c.key;
        EXPECT_EQ(s.device.keysLeft(), 0u) << c.key;
        // The waiting line while the passage loads.
        EXPECT_EQ(s.cells(24, 10, 34), " עטקה תניעט  - השקבב ןתמה") << c.key;
        EXPECT_EQ(s.attr(10, 24), 0x75) << c.key;
        EXPECT_EQ(s.row(25), std::string(40, ' ')) << c.key;
        EXPECT_EQ(s.titleOnRow(3), "passage 1") << c.key;
    }
}

TEST(PassageMenu, RefusedKeysInTheList) {
    Menu s(5);
    s.device.type("a").key(' ').extended(scanF1).extended(scanLeft);
    s.runUntilKeysRunOut();
    EXPECT_EQ(s.device.bells(), 4);
    EXPECT_EQ(s.barRows(), std::vector<int>{3});
    EXPECT_EQ(s.cells(1, 3, 3), "1");
}

TEST(PassageMenu, EscapeLeavesThroughTheGoodbyeScreen) {
    Menu s(5);
    s.device.extended(scanDown).escape();
    auto exit = test::exitOf([&] { s.run(); });
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 0);
    EXPECT_EQ(s.console.columns(), 80);
    EXPECT_EQ(s.cells(3, 14, 26), "תוארתהלו םולש");
}

} // namespace
} // namespace kestomar

/*
 * Checks the ini functions by writing values, closing and reading them back after a reopen, then
 * by reading a hand-made file. Reads and writes go to whichever file is open, so ini_open and
 * ini_close must bracket them.
 */
#include "engine/io/file_text.h"
#include "engine/io/ini_file.h"
#include "io_fixture.h"

TEST_F(IoTest, IniRoundTrip) {
    ASSERT_TRUE(ini_open("consent_info"));
    EXPECT_EQ(ini_read_real("consent", "init", 0), 0);
    // The read above returned its default without creating the section.
    EXPECT_FALSE(ini_section_exists("consent"));
    ini_write_real("consent", "init", 1);
    ini_write_real("consent", "part", 0.25);
    ini_write_string("other", "name", "a \"quoted\"\nline");
    ASSERT_TRUE(ini_close());
    EXPECT_TRUE(file_exists("consent_info"));

    ASSERT_TRUE(ini_open("consent_info"));
    EXPECT_TRUE(ini_key_exists("consent", "init"));
    EXPECT_EQ(ini_read_real("consent", "init", 0), 1);
    EXPECT_EQ(ini_read_real("consent", "part", 0), 0.25);
    // A quote and a newline each come back as one space, which is why two spaces stand on either
    // side of the word quoted.
    EXPECT_EQ(ini_read_string("other", "name", ""), "a  quoted  line");
    EXPECT_EQ(ini_read_real("other", "name", -7), -7); // not a number
    EXPECT_EQ(ini_read_string("nope", "x", "def"), "def");
    ASSERT_TRUE(ini_close());
}

TEST_F(IoTest, IniReadsHandWrittenFilesAndRefusesUseWhenClosed) {
    put(in_save("game.ini"), "; comment\n[a]\n k = 12 \r\nplain=hello world\n[b]\nk=\"3.5\"\nbroken line\n");
    ASSERT_TRUE(ini_open("game.ini"));
    EXPECT_EQ(ini_read_real("a", "k", 0), 12);
    EXPECT_EQ(ini_read_string("a", "plain", ""), "hello world");
    EXPECT_EQ(ini_read_real("b", "k", 0), 3.5);
    ASSERT_TRUE(ini_close()); // unchanged: not rewritten
    EXPECT_EQ(get(in_save("game.ini")).substr(0, 9), "; comment");

    EXPECT_FALSE(ini_close());
    // With no file open the default comes back, and a debug line says so.
    EXPECT_EQ(ini_read_real("a", "k", 5), 5);
    EXPECT_TRUE(debug_has("ini: read with no file open"));
    EXPECT_FALSE(ini_open("../x.ini"));
}

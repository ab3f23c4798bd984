/*
 * Writes, reads, renames, lists and deletes files and folders by relative name, then checks what
 * is left on disk. Failure shows as a false result or an empty list, and a failed write must not
 * harm the file it was to replace.
 */
#include "engine/io/file_text.h"
#include "io_fixture.h"

TEST_F(IoTest, WholeFileTextRoundTrips) {
    ASSERT_TRUE(file_text_write_all("./saves/a.txt", "one\r\ntwo\nthree"));
    std::string all, first;
    ASSERT_TRUE(file_text_read_all("saves/a.txt", all));
    EXPECT_EQ(all, "one\r\ntwo\nthree");
    // The first line comes back without its "\r\n", though the whole read above keeps both
    // characters.
    ASSERT_TRUE(file_text_read_first_line("saves/a.txt", first));
    EXPECT_EQ(first, "one");

    ASSERT_TRUE(file_text_write_all("b.txt", " "));
    ASSERT_TRUE(file_text_read_first_line("b.txt", first));
    EXPECT_EQ(first, " ");

    // The first append also has to create the file.
    ASSERT_TRUE(file_text_append("log.txt", "a\n"));
    ASSERT_TRUE(file_text_append("log.txt", "b\n"));
    ASSERT_TRUE(file_text_read_all("log.txt", all));
    EXPECT_EQ(all, "a\nb\n");

    std::string untouched = "keep";
    EXPECT_FALSE(file_text_read_all("missing.txt", untouched));
    // A failed read leaves the caller's string as it was, so a default put there beforehand
    // survives.
    EXPECT_EQ(untouched, "keep");
    EXPECT_FALSE(file_text_read_first_line("missing.txt", untouched));
}

TEST_F(IoTest, FileAndFolderOperations) {
    ASSERT_TRUE(file_text_write_all("x.txt", "x"));
    EXPECT_TRUE(file_exists("x.txt"));
    // No step here creates sub first; the rename has to succeed all the same.
    EXPECT_TRUE(file_rename("x.txt", "sub/y.txt"));
    EXPECT_FALSE(file_exists("x.txt"));
    EXPECT_TRUE(file_exists("sub/y.txt"));
    EXPECT_FALSE(file_exists("sub")); // a folder is no file
    EXPECT_TRUE(directory_exists("sub"));
    EXPECT_TRUE(directory_create("deep/er/folder"));
    EXPECT_TRUE(directory_exists("deep/er/folder"));
    ASSERT_TRUE(file_text_write_all("deep/file.txt", ""));

    auto list = directory_list("deep");
    // Only direct children count: er is listed, the folder inside it is not.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "er");
    EXPECT_TRUE(list[0].is_dir);
    EXPECT_EQ(list[1].name, "file.txt");
    EXPECT_FALSE(list[1].is_dir);
    EXPECT_TRUE(directory_list("nowhere").empty());
    EXPECT_GE(directory_list("./").size(), 2u);

    EXPECT_TRUE(file_delete("sub/y.txt"));
    EXPECT_FALSE(file_delete("sub/y.txt"));
    EXPECT_FALSE(file_delete("sub")); // folders are not deleted as files
}

TEST_F(IoTest, InterruptedWriteLeavesTheOldFileWhole) {
    ASSERT_TRUE(file_text_write_all("userdata.json", "{\"old\":1}"));
    // While this is set, the write fails before its temporary file takes the real name, so the old
    // text stays. It must be switched off again before the save below, which has to succeed.
    io_fail_before_rename_for_test(true);
    EXPECT_FALSE(file_text_write_all("userdata.json", "{\"new\":2}"));
    io_fail_before_rename_for_test(false);
    EXPECT_EQ(get(in_save("userdata.json")), "{\"old\":1}");
    // The next save replaces both the old file and the left-over temporary one.
    ASSERT_TRUE(file_text_write_all("userdata.json", "{\"new\":3}"));
    EXPECT_EQ(get(in_save("userdata.json")), "{\"new\":3}");
    EXPECT_FALSE(std::filesystem::exists(in_save("userdata.json.tmp")));
}

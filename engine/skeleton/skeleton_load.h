#pragma once
// Reading a skeleton file and its pictures.
#include <memory>
#include <string>
#include <vector>

struct SkeletonData;

// Reads the JSON at json_path. Pictures come from "<file>.atlas" beside it when that exists,
// otherwise one PNG per attachment under the file's images folder. A missing picture is not
// fatal: that attachment draws nothing and the first miss of each picture is reported.
// Null (with the reason in *error) when the file is missing, is not JSON or is not a skeleton.
std::shared_ptr<SkeletonData> skeleton_data_load(const std::string& json_path, std::string* error = nullptr);

// The same from JSON text; pictures are looked for relative to base_dir.
// The picture files a load of the file reads (atlas pages, or one PNG per drawn attachment).
// Touches no GL, so it runs on the decode workers.
std::vector<std::string> skeleton_picture_files(const std::string& json_path);
// Starts decoding the file's pictures: the workers read the file to find them.
void skeleton_decode_ahead(const std::string& json_path);

std::shared_ptr<SkeletonData> skeleton_data_parse(const std::string& json_text, const std::string& base_dir,
                                                  std::string* error = nullptr);

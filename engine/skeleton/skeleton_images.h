#pragma once
// Finding the pictures of a skeleton's attachments and placing their geometry.
#include <string>
#include <vector>

struct SkeletonData;
struct SkelAttachment;

// Loads the atlas (when atlas_path names an existing file) or one PNG per attachment under
// images_dir, and fills every attachment's image, corners and texture coordinates.
void skel_images_resolve(SkeletonData& d, const std::string& images_dir, const std::string& atlas_path);

// Where skel_images_resolve would read pictures from, without reading them.
std::vector<std::string> skel_picture_files(const SkeletonData& d, const std::string& images_dir,
                                            const std::string& atlas_path);

// The bone-space corners of a region (BL, TL, TR, BR) from its offset, size, scale and rotation.
void skel_region_corners(SkelAttachment& a);

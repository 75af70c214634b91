/*
 * Registers the thumbnail record: the list of checkpoint pictures and the ring drawn around them.
 */
#include "core/catalogue/checkpoint_thumbnails.h"

#include "engine/scene/ref_codec.h"

ENGINE_TYPE(zubo::CheckpointThumbnails, engine::Asset) {
    type.field("checkpointThumbnails", &zubo::CheckpointThumbnails::checkpointThumbnails);
    type.field("ringGraphics", &zubo::CheckpointThumbnails::ringGraphics);
}

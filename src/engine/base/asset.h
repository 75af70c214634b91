#pragma once
// Base of data records and other shared resources loaded by path ("GameData", "Skins/TarvoSkin"). Loading a
// path twice gives the same instance, so records are compared by identity; records may refer to each other
// in cycles.

#include "engine/base/type.h"

#include <string>

namespace engine {

class Asset : public Reflected {
public:
    /// The resource path it was loaded from, "" for one made at run time.
    const std::string& path() const { return path_; }
    /// The object name shown in analytics and thumbnails: the last part of the path.
    std::string name() const;
    std::string describe() const override { return path_.empty() ? type().name() : path_; }
    /// Called once after all fields of the asset (and those it refers to) are read.
    virtual void loaded() {}

    /// Its described type; also for assets made at run time or by a loader, which were never told it.
    const Type& type() const override { return type_ ? *type_ : TypeRegistry::get(typeid(*this)); }

private:
    friend class Resources;
    std::string path_;
    const Type* type_ = nullptr;
};

} // namespace engine

// The one kind of failure that the packer reports.
#pragma once

#include <QString>

#include <stdexcept>

namespace packer {

// Its text is one line that names the file, bundle or sound to mend.
class PackError : public std::runtime_error {
public:
    explicit PackError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

} // namespace packer

// A Debian package: the class exists, and nothing is read from a package.
#pragma once

class debProcessor
{
public:
    debProcessor() = default;
    virtual ~debProcessor() = default;
};

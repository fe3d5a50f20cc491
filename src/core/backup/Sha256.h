// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

struct evp_md_ctx_st;

namespace orvex {

// SHA-256 of bytes given in pieces, through the system's crypto library: it uses the processor's
// SHA instructions where there are any, several times as fast as Qt's own, and a backup hashes
// every byte of the practice.
class Sha256
{
public:
    Sha256();
    ~Sha256();
    Sha256(const Sha256 &) = delete;
    Sha256 &operator=(const Sha256 &) = delete;

    void add(QByteArrayView bytes);
    // The raw digest of everything added since the last reset; reset before adding more.
    QByteArray finish();
    void reset();

private:
    struct ContextFree
    {
        void operator()(evp_md_ctx_st *context) const;
    };
    std::unique_ptr<evp_md_ctx_st, ContextFree> m_context;
};

} // namespace orvex

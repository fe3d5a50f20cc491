// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sha256.h"

#include <openssl/evp.h>

namespace orvex {

// Frees the context when m_context is destroyed, so each Sha256 releases the context it created.
void Sha256::ContextFree::operator()(evp_md_ctx_st *context) const
{
    EVP_MD_CTX_free(context);
}

Sha256::Sha256()
    : m_context(EVP_MD_CTX_new())
{
    // Only an exhausted memory makes these fail, as it would any allocation.
    if (!m_context)
        qFatal("no memory for a SHA-256 context");
    // Puts the new context into the SHA-256 state, so add() can follow construction without a call
    // to reset().
    reset();
}

Sha256::~Sha256() = default;

void Sha256::reset()
{
    // Each reset starts a new digest; bytes added before it no longer count.
    if (EVP_DigestInit_ex(m_context.get(), EVP_sha256(), nullptr) != 1)
        qFatal("SHA-256 is not available");
}

void Sha256::add(QByteArrayView bytes)
{
    EVP_DigestUpdate(m_context.get(), bytes.data(), size_t(bytes.size()));
}

QByteArray Sha256::finish()
{
    // Sized for the largest digest the library knows, then cut to the length it reports, which is
    // 32 bytes for SHA-256.
    QByteArray digest(EVP_MAX_MD_SIZE, Qt::Uninitialized);
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(m_context.get(), reinterpret_cast<unsigned char *>(digest.data()), &length) != 1)
        qFatal("SHA-256 failed");
    digest.truncate(int(length));
    return digest;
}

} // namespace orvex

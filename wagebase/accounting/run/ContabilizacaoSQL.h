#pragma once
// Opening the run's cursors: each query in read-only transaction 1; a cursor
// already open is run again with the new values, keeping its first text.
#include <memory>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"

namespace contabilizacao {

using Cursor = std::unique_ptr<pl::TnClientDataSet>;

void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::TParams& params);
void AbrirOuAtualizar(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores = pl::Variant());
// Opens anew, releasing what the cursor held.
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::TParams& params);
void Abrir(Cursor& c, std::string_view textoOuNome, const pl::Variant& valores = pl::Variant());

}  // namespace contabilizacao

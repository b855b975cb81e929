#pragma once
// What the payment spreadsheets share: a workbook of one sheet, one row per
// payee ordered by the CPF text, written through the platform's file
// generator (atomic: a failed run leaves no workbook).
#include <functional>
#include <string>

#include "platform/files/GeneratorFile.h"

namespace pl {
class TnAviso;
}

// The payee's CPF as 11 digits, zero-filled; a CPF of more digits is refused
// with a message naming the payee.
std::string CpfPlanilha(std::int64_t cpf, const std::string& chaveFavorecido);

// Writes the workbook `nome` in `pasta`: `criarRecord` declares the records
// and their row callbacks on the generator. Adds "Arquivo gerado com
// sucesso!" (not during the automated payroll calculation) and a confirmation
// with the full name (empty in the cloud edition); a failure of the generator
// is not passed on but reported as "Processo concluído com falha: " and its
// message, with no confirmation. Returns whether the workbook was written.
bool GerarPlanilhaPagamento(pl::TnAviso& aviso, const std::string& pasta, const std::string& nome,
                            const std::function<void(pl::TGeneratorFile&)>& criarRecord);

#pragma once
// The documents of an automated run in the cloud build: the run's temporary
// folder "Automação Folha" packed into "AutomacaoFolha.zip" in the run's folder, and
// the paths of the run's portal files rewritten to the server's folder.
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/files/Zip.h"

namespace staffdesk {

// The server prefix: `pastaArq` from "\~PASTAARQ" to its end (all of it when
// absent), followed by "\Aut\".
std::string PrefixoServidor(std::string_view pastaArq);
// "\Automação Folha\" becomes the server prefix, then every "\" a "/".
std::string ReescreverArquivoFendo(std::string_view arquivo, std::string_view pastaArq);

// The platform's zip writer packs the run's folder.
using pl::CompactarPasta;

// Extracts every entry of `arquivoZip` under `destino` (folders created as
// needed, files overwritten). An entry whose name leaves `destino` (absolute,
// or with "..") is refused; raises naming the archive.
void ExtrairPacote(const std::string& arquivoZip, const std::string& destino);
// The package of a registered cloud path: the part before its first "/Aut/"
// (empty when none).
std::string PastaPacote(std::string_view arquivo);

// Makes the cloud run's temporary document folder afresh: "Automação Folha"
// in a private folder of the run's own (mkdtemp, owner only) under the
// temporary folder, so two runs never share it and nothing planted is read.
void IniciarDocumentosNuvem();
// That folder; empty when no run made one.
std::string PastaDocumentosNuvem();
// Packs the run's document folder when it holds anything, then deletes it
// with its private folder; `pastaRun` receives the archive.
void EmpacotarDocumentosNuvem(const std::string& pastaRun);

// Rewrites ARQUIVO of the run's rows of CALCAUTOARQFENDO (configuration and
// competence), each row by its key.
void ReescreverCaminhosArquivosFendo(int codigoConfig, pl::TDateTime compet, std::string_view pastaArq);

}  // namespace staffdesk

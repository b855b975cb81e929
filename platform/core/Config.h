#pragma once
// Product configuration: named switches and texts read from the product's
// settings file (section "Configuracao", key = the switch name without
// "Get"), e.g.
//   [Configuracao]
//   UsarProvisaoFeriasAntiga=1
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/IniFile.h"

namespace pl {

// Path of the product's settings file: the one set by the host, else the
// environment variable FOLHA_INI, else "folha.ini" beside the program.
std::string ArquivoINIProduto();
void SetArquivoINIProduto(std::string path);
// The product's settings file, opened for reading and writing.
std::unique_ptr<TIniFile> CriarINIProdutoCfg();
// For the commands that only describe (the host's params, menu, ...): what
// the screens write into the product's settings file (a sort order they
// remember) is kept in memory only, so that no file is written.
void SetINIProdutoSomenteLeitura(bool somenteLeitura);

class TnConfig {
 public:
  static constexpr const char* kSecao = "Configuracao";

  bool GetBool(std::string_view name, bool def = false) const;
  std::string GetString(std::string_view name, std::string_view def = "") const;
  int GetInteger(std::string_view name, int def = 0) const;
  // Overrides a value for this process (the file is not changed).
  void SetValor(std::string_view name, std::string_view value);
  void LimparValores();
  // Reads the file again (after the host changes it or its path).
  void Recarregar();

  bool GetUsarProvisaoFeriasAntiga() const { return GetBool("UsarProvisaoFeriasAntiga"); }
  bool GetContabilizaProvisaoFeriasAntiga() const { return GetBool("ContabilizaProvisaoFeriasAntiga"); }
  // Whether the key is set, in the file or for this process (an empty value
  // is not a setting).
  bool Definido(std::string_view name) const;
  // FGTS Digital in a competence: the office's setting where the file sets
  // the key, else the law's date (on for competences from 03/2024).
  bool GetHabilitaFGTSDigital(double competencia) const;
  bool GetHabilitaFGTSDigitalRescisao(double competencia) const;
  // The first competence of FGTS Digital (the guide replacing SEFIP's).
  static double InicioFGTSDigital();
  // Which FGTS Digital rule applies, in the clerk's words: the file's
  // setting, or the law's date when the file does not set the key.
  std::string RegraFGTSDigital() const;
  bool GetHabilitaFGTSRescisorio() const { return GetBool("HabilitaFGTSRescisorio"); }
  bool GetHabilitaEsocialOcultos() const { return GetBool("HabilitaEsocialOcultos"); }
  bool GetHabilitaAreaTrabalhoImportacao() const { return GetBool("HabilitaAreaTrabalhoImportacao"); }
  bool GetHabilitaPrevidenciaComplementarOcultos() const { return GetBool("HabilitaPrevidenciaComplementarOcultos"); }
  bool GetUtilizaAuditoria() const { return GetBool("UtilizaAuditoria"); }
  bool GetEhDataFixa() const { return GetBool("EhDataFixa"); }
  bool GetUsarDPeSocial() const { return GetBool("UsarDPeSocial"); }
  bool ExportarArquivoFebrabanPix() const { return GetBool("ExportarArquivoFebrabanPix"); }
  // Customization code of the installation (empty: none).
  std::string GetPersoCodigo() const { return GetString("PersoCodigo"); }
};

// The process-wide configuration object.
TnConfig& nConfig();

// Folder of the running program's file.
std::string PastaPrograma();
// A path relative to the program's folder (as the build gives the test
// programs the files they use, so their objects do not depend on where the
// clone lies) made absolute; an absolute path as it stands.
std::string JuntoAoPrograma(const std::string& caminho);

}  // namespace pl

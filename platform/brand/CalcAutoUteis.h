#pragma once
// Services of the automated payroll calculation beside the step-status
// controller: the configuration sections, the utilities that read the
// configuration of a run (default type, profiles, folders) and the SQL texts
// of the configuration.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/brand/CalcAutoFendo.h"
#include "platform/core/Variant.h"

namespace pl {

class TnAviso;
class TnClientDataSet;

// Sections of a configuration; their keys are the items of PASSOSEXECUCAO.
enum TnPassoCalcAuto : int {
  pcaCalculo = 1,
  pcaGPS = 2,
  pcaGuiasFederais = 3,
  pcaSindical = 4,
  pcaSEFIP = 5,
  pcaGerContabeis = 6,
  pcaHolerite = 7,
  pcaExportSal = 8,
};
// "CALCULO", "GPS", "GUIASFED", "SINDICAL", "SEFIP", "GERCONTABEIS",
// "HOLERITE", "EXPORTSAL".
const char* ChavePassoCalcAuto(TnPassoCalcAuto passo);

// True when the key is one whole item of the ";"-separated text, case and
// blanks around the items ignored: ("CALCULO; gps", "GPS"). The numeric form
// is BitLigado of StrUtils.
bool BitLigado(std::string_view text, std::string_view chave);
inline bool BitLigado(std::string_view text, const char* chave) { return BitLigado(text, std::string_view(chave)); }
bool BitLigado(std::string_view text, std::int64_t n);

// Profiles of partners' pro-labore without employees (1).
bool GetPerfilCalculoProLabore(int perfil);

class TnMoxCalcAutoUteis {
 public:
  // Reads the configuration's initial, calculation and SEFIP rows.
  void CarregarConfig(int codigoConfig);
  int CodigoConfig() const { return codigoConfig_; }

  // The configured calculation type when it is 1, 8, 20 or 21, else `tipo`.
  int GetCodigoTipoCalculoDefault(int codigoConfig, int tipo) const;
  // The calculation profile (PERFILCALCULO) of the configuration; 0
  // (epcNenhum) when there is no such configuration or no profile.
  int GetPerfilConfiguracao(int codigoConfig) const;
  bool GetPerfilCalculoProLabore(int perfil) const { return pl::GetPerfilCalculoProLabore(perfil); }
  // Profiles that ask for the partner checks of the initial verification.
  bool GetExecutarVerificacao(int perfil) const { return pl::GetPerfilCalculoProLabore(perfil); }
  // The company-history event (types 3, 4, 5, 10) closes the company when
  // it is dated on or before the date.
  bool GetEmpresaBaixada(TDateTime dataEvento, TDateTime dataInicial) const;
  // The homologation date of the collective agreements paid in the
  // company's calculation period (the latest of them); without a period,
  // in its periods of the competence of `dataInicial`. 0 when none.
  TDateTime PegarDataHomologacaoDissidio(int empresa, int codigoPerCalculo, TDateTime dataInicial) const;
  // The SEFIP file modality configured (MODALIDADEARQUIVO).
  std::string GetModalidadeArqSEFIP(int tipoCalculo, int perfil) const;
  // The configured folder (PASTAARQUIVOS); "EHCLOUD" stands for `pastaArq`.
  std::string GetDiretorioRaiz() const;
  void SetPastaArq(std::string pasta) { pastaArq_ = std::move(pasta); }
  // Root / configuration / yyyy-mm / company (four digits; none for 0),
  // created when `criar`.
  std::string GetDiretorio(int codigoConfig, TDateTime compet, int empresa, bool criar) const;
  // The root folder exists, or is created; raises when it cannot be.
  void DiretorioExiste() const;
  // True when the path names a PDF file of at least one page.
  bool ValidarArquivo(const std::string& arquivo, const std::string& nomeRelatorio) const;
  // The report definitions here are all of the FastReport kind.
  bool EhFastReport(const std::string&) const { return true; }

 private:
  int codigoConfig_ = 0;
  int tipoCalculo_ = 0;
  std::string pastaArquivos_;
  std::string pastaArq_;
  std::string modalidadeSefip_;
};

TnMoxCalcAutoUteis& ControleCalcAutoUteis();
void LiberarControleCalcAutoUteis();

// SQL texts of the configuration of an automated run.
class TnMoxConstSqlCfgCalcAuto {
 public:
  // One row of CFGCALCAUTOINICIAL with its sections (parameter :CODIGOCONFIG).
  static std::string GetSelectCfgCalcAutoInicial();
  // The companies of the run (name, eSocial phase-in group, first
  // establishment); %0:s the condition on EMP.CODIGOEMPRESA.
  static std::string GetSelectEmpresasRange();
  // The base periods, ordered by company and period code: %0:s condition on
  // PERC.CODIGOEMPRESA, %1:s on PC.CODIGOEMPRESA, %2:s the competence, %3:s
  // the calculation type.
  static std::string GetSelectCfgCalcAutoInicialPeriodoCalculoBase();
  // CODIGOTIPOCALC of a period (:CODIGOEMPRESA, :CODIGOPERCALCULO).
  static std::string GetSelectCodPerCalcTipoCalcAtivo();
};

// Screens the cloud assistant runs as internal actions adjust their panel
// for it (the argument tells the cloud build; screens may ignore it).
class IConfigZephProcedimento {
 public:
  virtual ~IConfigZephProcedimento() = default;
  virtual void ConfigurarZephProcedimento(bool AEhCloud) = 0;
};

}  // namespace pl

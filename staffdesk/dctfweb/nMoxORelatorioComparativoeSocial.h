#pragma once
// Tax comparison of the payroll against the eSocial returns: the base of the
// comparisons (parameters and filter fragments), the comparisons without
// content (IRRF, FGTS, PIS) and the rules of the INSS comparison.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"

namespace pl {
class TnFraProgresso;
}
class TnMoxOCalculoINSSReceita;

class TnMoxORelatorioComparativoeSocial {
 public:
  virtual ~TnMoxORelatorioComparativoeSocial() = default;

  // The screen's progress frame (borrowed); may be absent.
  pl::TnFraProgresso* FProgresso = nullptr;
  std::string FParamCodigoEmpresa;
  std::string FParamCodigoEstab;
  pl::TDateTime FParamCompet = 0;
  int FParamIndApuracao = 1;
  int FParamQuebra = 0;
  std::string FParamCPF;
  double FParamValorDesconsiderar = 0;
  bool FListarApenasComDiferenca = false;

  virtual void MontarFiltros() = 0;
  virtual void Executar() = 0;

  // Condition fragments; the prefix is a table alias with its dot ("FC.").
  std::string FiltroEmpresa(std::string_view prefixo) const;
  std::string FiltroEstab(std::string_view prefixo) const;
  std::string FiltroCPF(std::string_view prefixo) const;
  std::string FiltroCompetencia(std::string_view coluna) const;
  std::string FiltroIndApuracao(std::string_view prefixo) const;

  // Cut, not rounded, to the given decimals.
  static double TruncarValor(double valor, int decimais = 2);
};

class TnMoxORelatorioComparativoIRRFESocial : public TnMoxORelatorioComparativoeSocial {
 public:
  void MontarFiltros() override {}
  void Executar() override {}
};

class TnMoxORelatorioComparativoFGTSESocial : public TnMoxORelatorioComparativoeSocial {
 public:
  void MontarFiltros() override {}
  void Executar() override {}
};

class TnMoxORelatorioComparativoPISESocial : public TnMoxORelatorioComparativoeSocial {
 public:
  void MontarFiltros() override {}
  void Executar() override {}
};

// The S-5011 indicators of one lotação and category, when the return has them.
struct TnIndicadoresS5011 {
  bool Encontrado = false;
  int IndIncid = 0;
  double AliqRatAjust = 0;
  int IndSubstPatr = 0;
  double PercRedContrib = 0;
};

// eSocial rates of a result row, in percent.
struct TnTaxasComparativoESocial {
  double Empresa = 0;
  double Terceiros = 0;
  double Rat = 0;
};

class TnMoxORelatorioComparativoINSSESocial : public TnMoxORelatorioComparativoeSocial {
 public:
  TnMoxORelatorioComparativoINSSESocial();
  ~TnMoxORelatorioComparativoINSSESocial() override;
  // The result dataset (the screen's cdsINSSPrincipal), borrowed.
  pl::TnClientDataSet* FcdsINSSPrincipal = nullptr;
  void MontarFiltros() override;
  void Executar() override;

  // The eight filter texts of the cursors.
  std::string FFiltroINSSTovarisDissidio, FFiltroINSSeSocialDissidio, FFiltroINSSTovarisMensal,
      FFiltroINSSeSocialMensal, FFiltroS5011, FFiltroS5011InfoCRContrib, FFiltroTransacoes, FFiltroPessoas;

  // Rules of the comparison, each on plain values.
  // Employee difference exactly 0 and base + employer differences within
  // +-tolerance (the sum, not each one).
  static bool DentroDaTolerancia(double baseDif, double valorINSSDif, double valorEmpresaDif, double tolerancia);
  // Other-entities rate of one revenue code of the S-5011 (0 for others).
  static double PercTerceirosDoCodigo(long long tpcr);
  // Employer, other-entities and RAT rates of a row; indSimples empty when
  // the row has no eSocial values.
  static TnTaxasComparativoESocial TaxasESocial(const TnIndicadoresS5011& s5011, double percTerceiros,
                                                std::optional<int> indSimples, int categoria);
  // " || Valor Empresa eSocial => % Empresa: ..." of the rates.
  static std::string TextoTaxasESocial(const TnTaxasComparativoESocial& taxas);
  static bool ZerarEmpresaeSocial(int classTrib, int incidencia, int categoria);
  // eSocial employer base of a value of the return (kinds 11 to 18).
  static double BaseEmpresaDoTipo(TnTipoValor tipo, double valor);
  // Special-retirement additional amount of a value (12, 9 or 6 percent).
  static double AdicionalAposentadoriaDoTipo(TnTipoValor tipo, double valor);
  // Kind of a tpValor code; an unknown code ends the run naming it.
  static TnTipoValor TipoValorDoCodigo(int tpValor);

  // Employee contribution given to a row by one S-5001 value, with the
  // running sum of what earlier reference months already took.
  double ValorSegurado(TnTipoValor tipo, bool temFolhaDiferenca, bool competDoRetorno, bool linhaMensal,
                       double valor, double vrCpSeg);
  double FSomaCompetAnteriores = 0;

  // Totals of the result rows: eSocial rates, employer value, differences
  // and the divergence flag; with FListarApenasComDiferenca the rows within
  // tolerance are deleted. The S-5011 cursors are indexed by their leading
  // columns (company, period, indicator, lotação text, category / company,
  // period, indicator).
  void ProcessarTotalizadores(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursorS5011,
                              pl::TnClientDataSet& cursorInfoCRContrib, int classTrib);
  // The same with the tax classification of each company.
  void ProcessarTotalizadores(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursorS5011,
                              pl::TnClientDataSet& cursorInfoCRContrib, const std::function<int(int)>& classTrib);
  // Other-entities rate of the row's company from the revenue codes.
  double PegarPercTerceiros(pl::TnClientDataSet& cursorInfoCRContrib, int empresa);
  std::string FDetalhamentoCalculoeSocial;

  // The eSocial value steps over the S-5001 cursors (company, establishment,
  // CPF, COMPETREF, IND13 first), merging into the result by its key.
  // Transactions: company, CPF, competence, indicator first; persons:
  // company, CPF first. Either may be absent (0 and not found).
  pl::TnClientDataSet* FCursorINSSeSocialDissidio = nullptr;
  pl::TnClientDataSet* FCursorTransacoes = nullptr;
  pl::TnClientDataSet* FCursorPessoas = nullptr;
  void ProcessareSocialDissidio(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursor);
  void ProcessareSocialMensal(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursor);

  // The payroll value steps: complementary periods first, then the monthly
  // period and the payments to third parties not met in the first cursor.
  pl::TnClientDataSet* FCursorINSSTovarisDissidio = nullptr;
  void ProcessarTovarisDissidio(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursor);
  void ProcessarTovarisMensal(pl::TnClientDataSet& resultado, pl::TnClientDataSet& cursor);
  // The payroll detail text of the last monthly row.
  std::string FDetalhamentoCalculoTovaris;
  // The employer calculator of the payments to third parties; created on
  // first use unless given.
  std::unique_ptr<TnMoxOCalculoINSSReceita> FCalcINSSReceita;

  // The eight cursors of the competence, loaded from the database.
  void CarregarCursores();
  void Processar();
  void DestruirCursores();
  // The cursors loaded (owned between CarregarCursores and DestruirCursores);
  // the two complementary-period ones stay unset when the competence has no
  // such period (they would be empty).
  std::unique_ptr<pl::TnClientDataSet> FCursorTovarisDissidio, FCursoreSocialDissidio, FCursorTovarisMensal,
      FCursoreSocialMensal, FCursorS5011, FCursorS5011InfoCRContrib, FCursorTransacoesCarregado,
      FCursorPessoasCarregado;

 private:
  void LocalizarLinhaTovaris(pl::TnClientDataSet& resultado, pl::TnClientDataSet& r, int ind13);
  void AcumularTovarisMensal(pl::TnClientDataSet& resultado, pl::TnClientDataSet& r);
  void AcumularTovaris13(pl::TnClientDataSet& resultado, pl::TnClientDataSet& r);
  int Processado(pl::TnClientDataSet& r);
  void Texto(const std::string& texto);
  void LocalizarLinhaeSocial(pl::TnClientDataSet& resultado, pl::TnClientDataSet& r);
  void PreencherContrato(pl::TnClientDataSet& resultado);
  void CopiarIndicadores(pl::TnClientDataSet& resultado, pl::TnClientDataSet& r);
  std::unique_ptr<pl::TnClientDataSet> FcdsINSSContratos;
};

// The result dataset of the INSS comparison (its columns and index).
void CriarCdsINSSPrincipal(pl::TnClientDataSet& ds);

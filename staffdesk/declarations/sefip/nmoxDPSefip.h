#pragma once
// The monthly SEFIP / FGTS Digital screen. Before FGTS Digital (and for
// public bodies up to December 2024) it clears the competence's FGTS debits
// and has the SEFIP generator write SEFIP.RE; from March 2024 an ordinary
// employer gets the FGTS debits of the competence instead, generated once
// per collection code 115, 150 and 155, netted, and checked employee by
// employee against the eSocial S-1200, S-2299 and S-5003 data.
#include <memory>
#include <span>
#include <map>
#include <string>

#include "platform/core/Variant.h"
#include "platform/screens/BaixasAutomaticas.h"
#include "staffdesk/declarations/DeclaracaoTela.h"
#include "staffdesk/providers/ControleImpostoProcesso.h"

class TmoxOSefip;
namespace pl {
class TnAviso;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

class TnmoxDPSefip : public TnDMDeclaracao {
 public:
  TnmoxDPSefip();
  ~TnmoxDPSefip() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // The collection date of a GPS or GFIP: the base date plus 19 days, moved
  // back to the Friday (`domingoDois`: a Sunday goes back two days at once).
  static pl::TDateTime DataVencimento(pl::TDateTime base, bool domingoDois);
  // The grouping period of the active company ("gCodigoEmpresa"): its
  // competence and group period start and end as texts ("Compet",
  // "PeriodoInicial", "PeriodoFinal"); empty when the period has none.
  // Published for callers that reach the screen by name.
  static std::map<std::string, std::string> PegarDadosPeriodoCalculoAgrupador(int codigoPerCalculoAgrupador);
  // The grouping period's look-up filter: calculation periods of type 9 only.
  static std::string FiltroPeriodoAgrupador(const std::string& filtro);

  // Stored value of the initial debit situation (open).
  static constexpr int kSituacaoDebitoInicial = 1;

 private:
  void AplicarModo();
  void DoProcess();
  void LimparDebitosCompetencia();
  void ExcluirDebitosAbertos();
  static void ExcluirDebito(int empresa, int estab, int chave, pl::TDateTime data);
  static void AtualizarDebito(int empresa, int estab, int chave, pl::TDateTime data, double base, double valor);
  void ExecutarSefip();
  // Names the active contracts of the selection with no calculation in the
  // competence: the normal file leaves them out.
  void AvisarContratosSemCalculo(pl::TnAviso& avisos) const;
  void ExecutarFGTSDigital();
  void VerificarFormaGeracao();
  void CompensarDebitosAbertos();
  void ValidarEventosFuncionarios();
  void VerificarPeriodoComplementar();
  void ChamarGenSefip(TmoxOSefip& g, const std::string& empresas, int grupo, int codigoImposto,
                      const std::string& pasta);
  bool ModoSefip() const;
  pl::TDateTime Compet() const;
  std::string CondicaoSelecao(const char* coluna = "EST.CODIGOEMPRESA") const;

  pl::TDateTime FDataInicial = 0, FDataFinal = 0;
  bool FEhFGTSDigital = false;
  // FGTS Digital by the law's date and the public-body rule, whatever the
  // configuration fixes: a SEFIP file written against it is told.
  bool FFGTSDigitalPelaLei = false;
  bool FEhGrupoProcessamento = false;
  bool FPodeArredondarValores = true;
  bool FTemDifFormaGeracaoFGTS = false;
  bool ajustando_ = false;
  int FCodigoPerCalculoAgrupador = 0;
  std::string FConsiderarEmpresas;
  std::unique_ptr<TmoxOSefip> FSou;
  std::unique_ptr<TnControleImpostoProcesso> FControleImposto;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  // What the generator registers for the write-off; cleared at each run's end.
  pl::TControleBaixasAutomaticas FControleBaixasAutomaticas;
};

}  // namespace staffdesk

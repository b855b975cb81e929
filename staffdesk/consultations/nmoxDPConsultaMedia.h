#pragma once
// "Médias": how the engine would compute the averages of one contract for a
// monthly payroll, a vacation, a termination or a provision: per average
// event its periods, the used events and their months, from a simulated
// calculation that keeps nothing.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"
#include "wagecore/averages/nmoxOConsMedResult.h"

class TmoxOConsultaMedia;

namespace staffdesk {

// The result frame: events, their average periods, the used events of a
// period and their months, as four tables linked master to detail.
class TFraConsultaMedia {
 public:
  TFraConsultaMedia();
  pl::TnClientDataSet mtbEvento{"mtbEvento"};
  pl::TnClientDataSet mtbPeriodoAquis{"mtbPeriodoAquis"};
  pl::TnClientDataSet mtbEventoUtil{"mtbEventoUtil"};
  pl::TnClientDataSet mtbCompet{"mtbCompet"};
  void Limpar();
};

// What the consultation found, in the order the rows were first made.
struct TnMediasConsultadas {
  struct Evento {
    int Codigo = 0;
    std::string Descr;
    double ValorEvento = 0, Valor = 0, ValorCorrigido = 0;
    int TipoEventoRef = 2;
  };
  struct Periodo {
    int Evento = 0;
    pl::TDateTime DataInicial = 0;
    int SeqExc = 0;
    pl::TDateTime CompetIni = 0, CompetFim = 0;
    std::string TipoMedia;
    int Meses = 0, Maiores = 0, Divisor = 0;
    std::string Utilizado;
  };
  struct EventoUtil {
    int Evento = 0;
    pl::TDateTime DataInicial = 0;
    int SeqExc = 0, CodigoProfTipoAula = 0;
    std::string DescrTipoAula;
    int CodigoEventoUtil = 0;
    std::string DescrEvento;
    double Refer = 0, ValorEvento = 0;
    std::string UtilizadoCalculo;
  };
  struct Compet {
    int Evento = 0;
    pl::TDateTime DataInicial = 0;
    int SeqExc = 0, CodigoEventoUtil = 0, Seq = 0;
    std::string Compet, UtilizadoMedia, PerCalculo, Refer, ValorEvento, CotAcum;
    int CodigoProfTipoAula = 0;
  };
  std::vector<Evento> Eventos;
  std::vector<Periodo> Periodos;
  std::vector<EventoUtil> EventosUtil;
  std::vector<Compet> Compets;
  // Titles of the month columns, of the last line read.
  std::string TitUtilizadoMedia, TitCodigoPerCalculo, TitCompetencia, TitReferenciaEvento, TitValorEvento,
      TitCotacaoAcum, TitCodigoEvento;
};

// Copies the average lines of one event into the consultation's rows. A line
// without months adds nothing (and removes nothing another line added).
void CopiarMediasEvento(TnMediasConsultadas& r, std::size_t evento,
                        const std::vector<std::unique_ptr<TnMediaCalculo>>& linhas, const std::string& horaCent,
                        bool arredondaHoraCent, const std::function<std::string(int)>& descricaoEvento);

// The contract's admission, name, sex and the start of its latest leave up
// to the date when that leave is a maternity one (situation types 06, 26,
// 14), else null (column DATAAFASTMATERNIDADE).
std::unique_ptr<pl::TnClientDataSet> AbrirFuncionarioMedia(int empresa, int contrato, pl::TDateTime dataFinal);
// Events of the maternity groups are shown only to an employee on such a leave.
bool IgnorarEventoMaternidade(const std::string& estrutura, pl::TDateTime dataAfastMaternidade);

class TnmoxDPConsultaMedia : public pl::TnDMDovodOrozaGrid {
 public:
  TnmoxDPConsultaMedia();
  ~TnmoxDPConsultaMedia() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void Executar() override;
  void AtualizarLookup();
  TFraConsultaMedia& Frame() { return *FFraCOnsultaMedia; }

 private:
  void AplicarTipo();
  void CarregarMedias();
  void ValidarPeriodoProvisao();
  bool IgnorarEvento(const std::string& estrutura) const;
  void Mostrar(const TnMediasConsultadas& r);

  std::unique_ptr<pl::TnClientDataSet> FCurEvento, FCurPeriodo, FCurRecibo, FCurFunc, FCurRescisao;
  std::unique_ptr<pl::TnClientDataSet> cPeriodoCalculo;
  bool FCompetRescIgualFechMes = false;
  std::string FHoraCent;
  bool FArredondaHoraCent = false;
  TnEventoMediaCalculada FEventoMediaCalculada;
  std::unique_ptr<TFraConsultaMedia> FFraCOnsultaMedia;
  int FCodigoTipoCalc = 0;
  std::unique_ptr<TmoxOConsultaMedia> FConsultaMedia;
  // The run's dates and codes (the hidden items of the panel).
  pl::TDateTime FCompet = 0, FDataInicialFolha = 0, FDataFinalFolha = 0, FDataPgto = 0, FDataPgtoDiret = 0;
  int FTipoRescisao = 0;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk

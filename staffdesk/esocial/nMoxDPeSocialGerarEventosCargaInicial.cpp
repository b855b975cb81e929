// The whole initial eSocial load of a company from one panel: the table,
// non-periodic and occupational-safety events go to the initial events
// screen, the periodic ones to the periodic events screen; both write into
// this screen's notice tree.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocial/nMoxOeSocialGerarEventosIniciaisConfigParams.h"

namespace staffdesk {

class TnMoxDPeSocialGerarEventosCargaInicial : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("eSocial - Gerar Eventos Carga Inicial");
    a.MenuIndex = 60;
  }

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the screens it starts own their transactions
    SetNaoCriarTrans(true);
    SetMsgTreeExibir(true);
    FConfigParams = std::make_unique<TnMoxOeSocialGerarEventosIniciaisConfigParams>(
        npqDovodOroza, TnTipoCargaInicial::ntciTodos);
    FConfigParams->CriarParams();
  }
  void DataModuleDestroy() override {
    FConfigParams.reset();
    TnDMDovodOroza::DataModuleDestroy();
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    TnDMDovodOroza::DepoisConfigurar(form);
    if (FConfigParams) FConfigParams->DoDepoisConfigurar();
  }
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamChange(item);
    if (FConfigParams) FConfigParams->DoParamChange(&item);
  }
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override {
    TnDMDovodOroza::npqDovodOrozaParamExit(item);
    if (FConfigParams) FConfigParams->DoParamExit(&item);
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    const std::string tabela = pl::Trim(Param("pEventoInicialTabela"));
    const std::string naoPeriodico = pl::Trim(Param("pEventoInicialNaoPeriodico"));
    const std::string periodico = pl::Trim(Param("pEventoInicialPeriodico"));
    const std::string sst = pl::Trim(Param("pEventoInicialSST"));
    if (!tabela.empty() || !naoPeriodico.empty()) {
      // Each run loads its own list: the table run would otherwise send the
      // admissions too, and the non-periodic run then report them as sent.
      RodarTela("TnMoxDPeSocialGerarEventosIniciais", [&](pl::TnDMDovodOroza& dm) {
        if (!tabela.empty()) {
          dm.Item("pTipoEvento").SetValue("1");
          dm.Item("pEventoInicialTabela").SetValue(tabela);
          dm.Item("pEventoInicialNaoPeriodico").SetValue("");
          dm.Executar();
        }
        if (!naoPeriodico.empty()) {
          dm.Item("pTipoEvento").SetValue("2");
          dm.Item("pEventoInicialTabela").SetValue("");
          dm.Item("pEventoInicialNaoPeriodico").SetValue(naoPeriodico);
          if (!tabela.empty()) dm.Item("pEventoInicialSST").SetValue("");
          dm.Executar();
        }
      });
    } else if (!sst.empty()) {
      // The occupational-safety events go only with a table or non-periodic load.
      MsgTree(
          pl::ntMsgAviso,
          "Os eventos SST selecionados são gerados somente junto dos eventos de Tabela ou Não Periódicos; "
          "nenhuma geração foi iniciada para eles.");
    }
    if (!periodico.empty())
      RodarTela("TnMoxDPeSocialGerarEventosIniciaisPeriodicos",
                [](pl::TnDMDovodOroza& dm) { dm.Executar(); });
  }

 private:
  void RodarTela(const char* classe, const std::function<void(pl::TnDMDovodOroza&)>& acao) {
    static const char kDono[] = "CargaInicialeSocial";
    pl::TnComponent* c = pl::CriarDM(classe, nullptr, kDono);
    struct TDestruir {
      const char* classe;
      ~TDestruir() { pl::DestruirDM(classe, kDono); }
    } destruir{classe};
    auto* dm = dynamic_cast<pl::TnDMDovodOroza*>(c);
    if (dm == nullptr) throw pl::Exception(std::string(classe) + ".Executar: não disponível ainda");
    dm->CriarForm();
    dm->SetExecucaoHost(false);
    dm->SetMsgTreeLista(GetMsgTreeLista());
    dm->ForEach([this](pl::TnpqParamItem& item) {
      if (npqDovodOroza->ParamExists(item.Alias)) item.SetValue(Param(item.Alias));
    });
    acao(*dm);
  }

  std::unique_ptr<TnMoxOeSocialGerarEventosIniciaisConfigParams> FConfigParams;
};

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarEventosCargaInicial);

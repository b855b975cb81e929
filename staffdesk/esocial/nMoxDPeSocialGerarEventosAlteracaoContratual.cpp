// Contract-change events dated on a given day for every admitted contract of
// the chosen companies: S-2206 for contracts with an employment bond, S-2306
// for workers without one.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/TnUtilDataFaseamentoeSocial.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/screens/DM.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Aviso.h"
#include "platform/ui/Progresso.h"
#include "staffdesk/esocial/nmoxOGerarEventosIniciaisPeriodicos.h"
#include "staffdesk/salaryadjust/ReajustePercent.h"

namespace staffdesk {

namespace {
// Records one contract-change event per contract, in two passes made by a generator object that
// serves a single execution. The screen copies its panel into a parameter object; the generator
// first gathers the companies and the contracts that may receive the event, then walks that list
// and writes. Refusals found while gathering are listed before the first write, and what was
// written or was there already is listed at the end. The parameters and the progress display are
// held by reference, so both have to outlive the generator.
const char* const kObservacaoAlteracao = "GERADO A PARTIR DO PROCESSO DE EVENTOS DE ALTERACAO CONTRATUAL";
}

// With a null panel the date stays 0 and the texts stay empty. Ler is called in the constructor
// body, when the members already have their initial values, so a virtual call it makes reaches the
// Campos of this class.
class TnMoxOParamGerarEventosAlteracaoContratual : public TnMoxOGenericParams {
 public:
  explicit TnMoxOParamGerarEventosAlteracaoContratual(const pl::TnpqDovodOroza* painel) {
    if (painel) Ler(*painel);
  }
  pl::TDateTime DataAlteracao = 0;
  std::string Eventos, Empresas, Filiais, Funcionarios;

 protected:
  std::vector<Campo> Campos() override {
    using T = TnTipoCampoParam;
    // Each name is an alias of the form without its leading p: CodigoFuncContr stands for
    // pCodigoFuncContr. The pointers lead into this object, so the list must not be used after the
    // object is gone.
    return {{"DataAlteracao", T::tcData, &DataAlteracao},
            {"Evento", T::tcTexto, &Eventos},
            {"CodigoEmpresa", T::tcTexto, &Empresas},
            {"CodigoEstab", T::tcTexto, &Filiais},
            {"CodigoFuncContr", T::tcTexto, &Funcionarios}};
  }
};

// Declared ahead because a contract points to its company while the company owns its contracts.
struct TEmpresa;
struct TContrato {
  // Not owned. The address stays valid while FEmpresas grows, because the vector moves the
  // unique_ptr and not the company behind it.
  TEmpresa* Empresa = nullptr;
  int CodigoFuncionario = 0;
  // True only when TIPOCONTRATO.VINCULO is 1; a null or another value gives false and leads to
  // S-2306.
  bool ComVinculo = false;
};
struct TEmpresa {
  int Codigo = 0;
  std::string Nome;
  std::vector<std::unique_ptr<TContrato>> Contratos;
};

// Serves one run: Executar appends to FEmpresas and to the result lists without clearing them, so
// a second call on the same object would take the companies twice.
class TnMoxOGerarEventosAlteracaoContratual {
 public:
  TnMoxOGerarEventosAlteracaoContratual(const TnMoxOParamGerarEventosAlteracaoContratual& params,
                                        pl::ITreeMessager* msgLista, pl::TnFraProgresso& progresso)
      : FParams(params), FMsgLista(msgLista), FProgresso(progresso) {}

  void Executar() {
    CarregarEmpresas();
    Gerar();
  }

 private:
  void CarregarEmpresas();
  void CarregarContratos(TEmpresa& e);
  void Gerar();

  // What the run recorded, per company and event; the contract changes of
  // the date already recorded ("1/3 (transação 4211)"), and of those the
  // ones whose data changed since, with what to do.
  std::map<int, std::map<std::string, int>> FGravados;
  std::vector<std::string> FJaGravadas, FMudaram;
  const TnMoxOParamGerarEventosAlteracaoContratual& FParams;
  // Holds the notices of the loading pass. Gerar lists a set of its own, so these are not shown a
  // second time.
  pl::TnAviso FAvisos;
  // May be null: the events are then recorded all the same and no notices are listed.
  pl::ITreeMessager* FMsgLista;
  std::vector<std::unique_ptr<TEmpresa>> FEmpresas;
  pl::TnFraProgresso& FProgresso;
};

void TnMoxOGerarEventosAlteracaoContratual::CarregarEmpresas() {
  // The group goes in as 0 because this form has no group field, so the company text of the panel
  // decides.
  auto lista = pl::CriarListaEmpresa(pl::EmpresasGrupoCalculo(0, FParams.Empresas, true));
  for (lista->First(); !lista->Eof(); lista->Next()) {
    auto e = std::make_unique<TEmpresa>();
    e->Codigo = lista->FieldByName("CODIGOEMPRESA")->AsInteger();
    auto nome = pl::ExecutarSQL("SELECT NOMEEMPRESA FROM EMPRESA WHERE CODIGOEMPRESA = :E", pl::VarArrayOf({e->Codigo}));
    // A company without a row in EMPRESA keeps an empty name; the name is used for messages and
    // progress texts only.
    e->Nome = nome->Eof() ? std::string() : nome->Fields(0)->AsString();
    const pl::TeSocialCFGEmpresa cfg = pl::eSocialMox().PegarCFGEmpresa(e->Codigo);
    // The calendar is asked with the date of the change, not with today, and for type 2, the
    // non-periodic events. A company that does not pass gets a notice and its contracts are not
    // read.
    if (!pl::ControleDataFaseamentoeSocial().AtendeFaseamentoEnvio(cfg.TipoAmbiente, cfg.Faseamento,
                                                                   FParams.DataAlteracao, 2)) {
      FAvisos.AddInconsistencia(pl::Format("Empresa \"%d-%s\" não atende à data de faseamento!", {e->Codigo, e->Nome}),
                                e->Codigo);
      continue;
    }
    // The contracts keep the address of the company. Moving the unique_ptr into the list
    // afterwards leaves that address as it is.
    CarregarContratos(*e);
    FEmpresas.push_back(std::move(e));
  }
  // A company whose contracts were all refused is still listed, with a total of 0.
  for (const auto& e : FEmpresas)
    FAvisos.AddInformacao(pl::Format("Empresa: %d-%s - Total de contratos: %d contratos!",
                                     {e->Codigo, e->Nome, static_cast<int>(e->Contratos.size())}),
                          e->Codigo);
  // Listed before Gerar starts, so the refusals are shown even when a write fails later.
  if (FMsgLista != nullptr) FAvisos.Listar(*FMsgLista);
}

void TnMoxOGerarEventosAlteracaoContratual::CarregarContratos(TEmpresa& e) {
  // Appended right behind the company condition, so the clause has to bring its own AND.
  const std::string filtro = pl::FilterInterval("FC.CODIGOFUNCCONTR", FParams.Funcionarios);
  const std::string descartados = pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados());
  // Gives each contract three transaction codes, each the highest found or null: the admission in
  // status 8 or 15, the admission in a status that is not discarded, and a change in status 8 or
  // 15 dated after the chosen day. The contract number of an admission lies in one of two data
  // tables, hence the outer joins and the test by event. The values follow the first appearance of
  // the parameters in the text, :DATA before :E.
  auto ds = pl::ExecutarSQL(
      "SELECT FC.CODIGOEMPRESA, FC.CODIGOFUNCCONTR, TC.VINCULO COMVINCULO, "
      "(SELECT MAX(EST.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO EST "
      "LEFT JOIN ESOCIALDADOSS2200 S2200 ON S2200.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2200.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2300 S2300 ON S2300.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2300.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "WHERE EST.CODIGOEMPRESA = FC.CODIGOEMPRESA AND EST.STATUS IN (8, 15) AND "
      "((EST.EVENTO = 'S-2200' AND S2200.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) OR "
      "(EST.EVENTO = 'S-2300' AND S2300.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR))) TRANSACAOADMISSAO, "
      "(SELECT MAX(EST.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO EST "
      "LEFT JOIN ESOCIALDADOSS2200 S2200 ON S2200.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2200.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS2300 S2300 ON S2300.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
      "S2300.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
      "WHERE EST.CODIGOEMPRESA = FC.CODIGOEMPRESA AND EST.STATUS NOT IN " +
          descartados +
          " AND ((EST.EVENTO = 'S-2200' AND S2200.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) OR "
          "(EST.EVENTO = 'S-2300' AND S2300.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR))) ADMISSAOGRAVADA, "
          "(SELECT MAX(EST.CODIGOESOCIALTRANSACAO) FROM ESOCIALTRANSACAO EST "
          "JOIN ESOCIALDADOSS2206 S2206 ON S2206.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
          "S2206.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO "
          "WHERE EST.CODIGOEMPRESA = FC.CODIGOEMPRESA AND EST.EVENTO IN ('S-2206', 'S-2306') AND EST.STATUS "
          "IN (8, 15) "
          "AND EST.DATA > :DATA AND S2206.CODIGOFUNCCONTR = FC.CODIGOFUNCCONTR) ALTERACAOCONTRATUALFUTURA "
          "FROM FUNCCONTRATO FC JOIN TIPOCONTRATO TC ON TC.CODIGOTIPOCONTR = FC.CODIGOTIPOCONTR "
          "WHERE FC.CODIGOEMPRESA = :E " +
          filtro + " ORDER BY FC.CODIGOFUNCCONTR",
      pl::VarArrayOf({pl::Variant::FromDate(pl::DateOf(FParams.DataAlteracao)), e.Codigo}));
  // Each row ends in one branch, and the order of the tests decides the message. Processed
  // admission null and recorded admission 4211: its return is awaited. Both null: no admission.
  // Processed admission 4000 and later change 4300: future change. Processed admission 4000 and no
  // later change: the contract is taken. A change dated on the chosen day itself is not a future
  // one; Gerar deals with it.
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int contrato = ds->FieldByName("CODIGOFUNCCONTR")->AsInteger();
    pl::TField* adm = ds->FieldByName("TRANSACAOADMISSAO");
    pl::TField* futura = ds->FieldByName("ALTERACAOCONTRATUALFUTURA");
    pl::TField* gravada = ds->FieldByName("ADMISSAOGRAVADA");
    // eSocial takes a contract change only of a bond it already has: an
    // admission recorded and not processed yet is named, not called missing.
    if ((adm->IsNull() || adm->AsLargeInt() <= 0) && !gravada->IsNull() && gravada->AsLargeInt() > 0)
      FAvisos.AddInconsistencia(
          pl::Format(
              "Empresa: %d - Contrato %d: a admissão (transação %s) ainda não foi processada pelo eSocial; "
              "importe o retorno dela e gere a alteração contratual depois.",
              {e.Codigo, contrato, gravada->AsString()}),
          e.Codigo, contrato);
    else if (adm->IsNull() || adm->AsLargeInt() <= 0)
      FAvisos.AddInconsistencia(pl::Format("Empresa: %d - Contrato %d, sem evento de admissão!", {e.Codigo, contrato}),
                                e.Codigo, contrato);
    else if (!futura->IsNull() && futura->AsLargeInt() > 0)
      FAvisos.AddInconsistencia(
          pl::Format("Empresa: %d - Contrato %d, com alteração contratual futura!", {e.Codigo, contrato}), e.Codigo,
          contrato);
    else
      e.Contratos.push_back(std::make_unique<TContrato>(
          TContrato{&e, contrato, !ds->FieldByName("COMVINCULO")->IsNull() &&
                                      ds->FieldByName("COMVINCULO")->AsInteger() == 1}));
  }
}

void TnMoxOGerarEventosAlteracaoContratual::Gerar() {
  FProgresso.MostrarMultiplo();
  // Hides the display on every way out of the method, an exception included.
  struct TEsconder {
    pl::TnFraProgresso& p;
    ~TEsconder() { p.Esconder(); }
  } esconder{FProgresso};
  FProgresso.ConfigurarProgressoTotal(static_cast<long long>(FEmpresas.size()), "Empresas...");
  for (const auto& e : FEmpresas) {
    FProgresso.IncProgressoTotal();
    // Set a second time with the same total only to put the company into the text.
    FProgresso.ConfigurarProgressoTotal(static_cast<long long>(FEmpresas.size()),
                                        pl::Format("Gerando eventos da empresa %d-%s...", {e->Codigo, e->Nome}));
    FProgresso.ConfigurarProgressoParcial(static_cast<long long>(e->Contratos.size()), "Contratos...");
    for (const auto& c : e->Contratos) {
      FProgresso.IncProgressoParcial();
      // each event in a short transaction of its own
      pl::TTransacao t;
      std::int64_t codigo = 0;
      const char* evento = c->ComVinculo ? "S-2206" : "S-2306";
      // A change of the date already recorded is not recorded a second time
      // (eSocial refuses a second original): said, with what to do when the
      // contract's data changed since.
      const std::int64_t existente = c->ComVinculo
                                         ? pl::TnMoxeSocialGravarEventoS2206::PegarTransacaoS2206(
                                               e->Codigo, c->CodigoFuncionario, FParams.DataAlteracao)
                                         : pl::TnMoxeSocialGravarEventoS2306::PegarTransacaoS2306(
                                               e->Codigo, c->CodigoFuncionario, FParams.DataAlteracao);
      if (existente != 0) {
        const std::string quem = std::to_string(e->Codigo) + "/" + std::to_string(c->CodigoFuncionario) +
                                 " (transação " + std::to_string(existente) + ")";
        // Describes the event as it would be recorded now, with the same source table the writers
        // get below, and names the recorded one in SeIgualA so that the two can be compared.
        pl::TnTransacaoeSocial agora;
        agora.Empresa = e->Codigo;
        agora.Evento = evento;
        agora.Data = FParams.DataAlteracao;
        agora.Dados = {{"CODIGOFUNCCONTR", c->CodigoFuncionario},
                       {"DATAALTERACAO", pl::Variant::FromDate(pl::DateOf(FParams.DataAlteracao))},
                       {"TABELA", std::string("FUNCCONTRATO")}};
        agora.SeIgualA = existente;
        // Entered before the comparison: this list holds changed and unchanged contracts alike,
        // FMudaram only the changed ones.
        FJaGravadas.push_back(quem);
        if (!pl::TransacaoeSocialSemMudanca(agora)) {
          auto st = pl::ExecutarSQL(
              "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
              pl::VarArrayOf({e->Codigo, static_cast<long long>(existente)}));
          // A transaction row that is not found counts as status 0.
          const int status = st->IsEmpty() ? 0 : st->Fields(0)->AsInteger();
          bool processada = false;
          for (pl::TneSocialStatusTransacao p : pl::StatusProcessados())
            processada = processada || status == static_cast<int>(p);
          // The advice depends on the status: a processed event is to be rectified, one not
          // processed yet is to be taken out and generated again.
          FMudaram.push_back(quem + (processada
                                         ? ": retifique-a (TnMoxDPRetificacaoESocialTransacao)"
                                         : ": retire-a (TnMoxDPExclusaoESocialTransacao) e gere de novo"));
        }
        // Leaves before the Commit below, with no new event to keep and none to count.
        continue;
      }
      if (c->ComVinculo)
        codigo = pl::TnMoxeSocialGravarEventoS2206::GravarEventoS2206(e->Codigo, c->CodigoFuncionario,
                                                                      FParams.DataAlteracao, "FUNCCONTRATO",
                                                                      pl::TneSocialTipoOperacao::ntoInclusao);
      else
        codigo = pl::TnMoxeSocialGravarEventoS2306::GravarEventoS2306(e->Codigo, c->CodigoFuncionario,
                                                                      FParams.DataAlteracao, "FUNCCONTRATO",
                                                                      pl::TneSocialTipoOperacao::ntoInclusao);
      // Marks the origin inside the same transaction, so an event and its mark are committed
      // together or not at all.
      pl::ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET ORIGEMTRANSACAO = :O WHERE CODIGOEMPRESA = :E AND "
                            "CODIGOESOCIALTRANSACAO = :C",
                            pl::VarArrayOf({kObservacaoAlteracao, e->Codigo, static_cast<long long>(codigo)}));
      t.Commit();
      // Counted after the Commit, so a failed write does not enter the totals; a code of 0 is not
      // counted either. An exception ends the run at its contract, and those committed before it
      // stay recorded.
      if (codigo != 0) ++FGravados[e->Codigo][evento];
    }
  }
  // What was recorded, what was there already.
  pl::TnAviso fim;
  const std::string data = pl::FormatDateTime("dd/mm/yyyy", FParams.DataAlteracao);
  // The opening depends on whether this run wrote something. With nothing written the text starts
  // "Nenhum evento gravado: a alteração contratual", otherwise "A alteração contratual".
  if (!FJaGravadas.empty())
    fim.AddAviso((FGravados.empty() ? std::string("Nenhum evento gravado: a") : std::string("A")) +
                 " alteração contratual (S-2206/S-2306) de " + data +
                 " já está gravada para o(s) contrato(s) " + JuntarTextos(FJaGravadas, ", ") +
                 " (empresa/contrato): o eSocial recusa um segundo original.");
  if (!FMudaram.empty())
    fim.AddAviso("Os dados do contrato mudaram desde a alteração gravada: " + JuntarTextos(FMudaram, "; ") +
                 ".");
  for (const std::string& g : TextoEventosPorEmpresa(FGravados, "gravado(s)")) fim.AddInformacao(g);
  // Left out when contracts were already recorded, because the notice above then says that nothing
  // was written.
  if (FGravados.empty() && FJaGravadas.empty()) fim.AddInformacao("Nenhum evento gravado.");
  if (FMsgLista != nullptr) fim.Listar(*FMsgLista);
}

class TnMoxDPeSocialGerarEventosAlteracaoContratual : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "08 Utilitários\\105 Saneamento e Adequações ao eSocial\\05 Portabilidade";
    a.SetCaption("Gerar Eventos de Alterações Contratuais (S-2206 e S-2306)");
    a.MenuIndex = 30;
  }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // no transaction of the run: each event is recorded in its own
    SetNaoCriarTrans(true);
  }
  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Gerar Eventos de Alterações Contratuais (S-2206 e S-2306)";
  }
  void Executar() override {
    TnDMDovodOroza::Executar();
    // Declared before the generator, which keeps a reference to it and is therefore destroyed
    // first.
    TnMoxOParamGerarEventosAlteracaoContratual params(npqDovodOroza);
    TnMoxOGerarEventosAlteracaoContratual gerador(params, GetMsgTreeLista(), GetProgresso());
    gerador.Executar();
  }

 private:
  static const pl::ParamItemDef Form[];
};

// Only the date and the company are required: the date goes into each search and each event, and
// the company text decides which contracts are read at all.
const pl::ParamItemDef TnMoxDPeSocialGerarEventosAlteracaoContratual::Form[] = {
    {.Alias = "pDataAlteracao", .Caption = "Data de Alteração", .Dicionario = "DICDATA", .Requerid = true},
    {.Alias = "pEvento", .Caption = "Evento", .CtrlType = pl::ntcComboBox,
     .CtrlNameValues = "S-2206 Alteração de Contrato de Trabalho=S-2206;"
                       "S-2306 Trabalhador Sem Vínculo de Emprego/Estatutário - Alteração Contratual=S-2306;"},
    {.Alias = "pCodigoEmpresa", .Dicionario = "CodigoEmpresa", .ConsultMultSelect = true, .Requerid = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoEstab", .Dicionario = "CodigoEstab", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pCodigoFuncContr", .Dicionario = "CodigoFuncContr", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
};
// The view covers a static array, so it stays valid after the call and nothing is copied.
std::span<const pl::ParamItemDef> TnMoxDPeSocialGerarEventosAlteracaoContratual::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPeSocialGerarEventosAlteracaoContratual);

// Withdrawal of eSocial transactions never sent: they become "Excluída Não
// Processada" (13), the payroll's S-1200/S-1210 "sent" marks of their
// workers and competences are cleared so the events can be generated again,
// and the batches the exclusion reached are rescheduled. A pending S-1210
// that pays a demonstrative of a withdrawn S-1200 is withdrawn with it (no
// payment of a demonstrative no remuneration declares).
#include <memory>
#include <set>
#include <string>
#include <utility>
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
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialRetorno.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

namespace staffdesk {

namespace {

using St = pl::TneSocialStatusTransacao;
using StEnum = pl::TneSocialStatusTransacaoEnum;

std::string StatusNaoEnviados() {
  return StEnum::ValorParaSQL({St::nstAgendada, St::nstSobDemanda, St::nstRejeitada, St::nstPendenteCadastros});
}
std::string StatusLoteProtegido() {
  return StEnum::ValorParaSQL({St::nstValidada, St::nstEmLote, St::nstAgendadaFalhaComunicacao});
}

std::string StatusAguardandoRetorno() {
  return StEnum::ValorParaSQL(
      {St::nstEmLote, St::nstAgendadaFalhaComunicacao, St::nstErroDesconhecidoServidor});
}

// The document stored for a transaction (empty when none or unreadable).
std::unique_ptr<pl::TnXMLDocument> XMLDaTransacao(int empresa, std::int64_t transacao) {
  auto ds =
      pl::ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                      pl::VarArrayOf({empresa, static_cast<long long>(transacao)}));
  if (ds->IsEmpty() || ds->Fields(0)->IsNull()) return nullptr;
  auto doc = std::make_unique<pl::TnXMLDocument>();
  try {
    doc->LoadFromText(pl::DescompactarXML(ds->Fields(0)->AsString()));
  } catch (const std::exception&) {
    return nullptr;
  }
  return doc;
}

// The first element child of the document's root (the event).
pl::TnXMLNode Evento(const pl::TnXMLDocument& doc) {
  const pl::TnXMLNode raiz = doc.DocumentElement();
  if (raiz.IsNull()) return {};
  const std::vector<pl::TnXMLNode> filhos = raiz.ChildNodes();
  for (const pl::TnXMLNode& f : filhos)
    if (f.LocalName() != "Signature") return f;
  return {};
}

}  // namespace

class TnMoxDPExclusaoESocialTransacao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "15 Utilitários\\410 Correção";
    a.SetCaption("Excluir Transações Não Processadas");
    a.MenuIndex = 200;
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // the run brackets its own transaction; its failure is a notice, not a
    // failure of the screen
    SetNaoCriarTrans(true);
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Exclusão dos Eventos da Transação do eSocial";
    EdFindFieldControl("pCodigoeSocialTransacao").OnFiltroLookup = [](pl::TnFraControle&, std::string& filtro) {
      const std::string proprio = "STATUS IN " + StatusNaoEnviados();
      filtro = pl::Trim(filtro).empty() ? proprio : filtro + " AND " + proprio;
    };
    form.CriarLabel("LblAviso",
                    "Aviso: Esta rotina deve ser utilizada para excluir os Eventos que não foram Enviados para o "
                    "ambiente do eSocial.",
                    "clRed");
  }

  void Executar() override;

 private:
  int Empresa() const { return pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0); }
  std::string FiltroComum() const {
    return " ESOCIALTRANSACAO.CODIGOEMPRESA     = " + std::to_string(Empresa()) +
           pl::FilterInterval("ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO",
                              pl::MontarInclusion(pl::Trim(Param("pCodigoeSocialTransacao")))) +
           " AND ESOCIALTRANSACAO.ESCRITURACAO IN  (1, 3)" + " AND ESOCIALTRANSACAO.STATUS       IN " +
           StatusNaoEnviados() +
           " AND NOT EXISTS (SELECT 1 FROM ESOCIALTRANSACAO T1 WHERE T1.CODIGOEMPRESA = "
           "ESOCIALTRANSACAO.CODIGOEMPRESA AND T1.CODIGOESOCIALTRANSACAO = "
           "ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAOLOTE AND T1.OPERACAO = 6 AND T1.STATUS IN " +
           StatusLoteProtegido() + ") ";
  }
  // A processed transaction asked for, or one sent and waiting for its
  // return, refuses the run, naming it.
  void RecusarProcessadas() const;
  // The pending S-1210 that pay a demonstrative of a pending S-1200 being
  // withdrawn: (transaction, what the summary says of it).
  std::vector<std::pair<std::int64_t, std::string>> PagamentosDasRemuneracoes();
  void LimparMarcasEnviadas();
  void Reagendar(pl::TnClientDataSet& lotes);
  void LimparMarcasTrabalhador(const std::string& evento, int empresa, const std::string& cpf, pl::TDateTime compet,
                               int indApuracao);

  static const pl::ParamItemDef Form[];
};

const pl::ParamItemDef TnMoxDPExclusaoESocialTransacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoeSocialTransacao", .Dicionario = "CODIGOESOCIALTRANSACAO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pQtdRegistrosAlterados", .Caption = "Quantidade de Registros Alterados", .Visible = false},
};
std::span<const pl::ParamItemDef> TnMoxDPExclusaoESocialTransacao::FormParams() const { return Form; }

// The marks of a worker's payroll rows of the competence: his contracts'
// periods of the apuração (the full 13th salary for 2, the others for 1),
// his payments as a third party and his intermittent receipts.
void TnMoxDPExclusaoESocialTransacao::LimparMarcasTrabalhador(const std::string& evento, int empresa,
                                                             const std::string& cpf, pl::TDateTime compet,
                                                             int indApuracao) {
  const bool s1200 = evento == "S-1200";
  auto periodos = pl::ExecutarSQL(
      "SELECT FPC.CODIGOFUNCCONTR, FPC.CODIGOPERCALCULO FROM FUNCPERCALCULO FPC "
      "JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR "
      "JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
      "JOIN PERIODOCALCULO PC ON PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO "
      "WHERE FPC.CODIGOEMPRESA = :E AND FP.CPFFUNC = :CPF AND PC.COMPET = :C AND " +
          std::string(!s1200 ? "1 = 1" : indApuracao == 2 ? "PC.CODIGOTIPOCALC = 11" : "PC.CODIGOTIPOCALC <> 11"),
      pl::VarArrayOf({empresa, cpf, pl::Variant::FromDate(compet)}));
  auto terceiros = pl::ExecutarSQL("SELECT CODIGOTERC FROM TERCEIRO WHERE CPFTERC = :CPF", pl::VarArrayOf({cpf}));
  const std::string empresaTexto = std::to_string(empresa);
  if (s1200) {
    pl::TnMoxeSocialGravarEventoS1200 escritor(empresaTexto, compet, 0, true);
    for (periodos->First(); !periodos->Eof(); periodos->Next())
      escritor.AtualizarFuncPerCalculoEnviadaEsocial(empresa, periodos->Fields(0)->AsInteger(),
                                                     periodos->Fields(1)->AsInteger());
    for (terceiros->First(); !terceiros->Eof(); terceiros->Next())
      escritor.AtualizarTerceiroPgtoEnviadaEsocial(empresa, terceiros->Fields(0)->AsInteger(), compet);
    if (indApuracao != 2) escritor.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
    escritor.Aplicar();
  } else {
    pl::TnMoxeSocialGravarEventoS1210 escritor(empresaTexto, compet, 0, true);
    for (periodos->First(); !periodos->Eof(); periodos->Next())
      escritor.AtualizarFuncPerCalculoEnviadaEsocial(empresa, periodos->Fields(0)->AsInteger(),
                                                     periodos->Fields(1)->AsInteger());
    for (terceiros->First(); !terceiros->Eof(); terceiros->Next())
      escritor.AtualizarTerceiroPgtoEnviadaEsocial(empresa, terceiros->Fields(0)->AsInteger(), compet);
    escritor.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
    escritor.Aplicar();
  }
}

void TnMoxDPExclusaoESocialTransacao::LimparMarcasEnviadas() {
  auto ds = pl::ExecutarSQL(
      "   SELECT DISTINCT ESOCIALTRANSACAO.EVENTO, ESOCIALTRANSACAO.CODIGOEMPRESA, "
      "COALESCE(ESOCIALDADOSS1200.CPFFUNC, ESOCIALDADOSS1210.CPFFUNC) CPFFUNC, "
      "COALESCE(ESOCIALDADOSS1200.COMPET, ESOCIALDADOSS1210.COMPET) AS COMPET, "
      "COALESCE(ESOCIALDADOSS1200.INDAPURACAO, 1) AS INDAPURACAO FROM ESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS1200 ON ESOCIALDADOSS1200.CODIGOEMPRESA = ESOCIALTRANSACAO.CODIGOEMPRESA AND "
      "ESOCIALDADOSS1200.CODIGOESOCIALTRANSACAO = ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO "
      "LEFT JOIN ESOCIALDADOSS1210 ON ESOCIALDADOSS1210.CODIGOEMPRESA = ESOCIALTRANSACAO.CODIGOEMPRESA AND "
      "ESOCIALDADOSS1210.CODIGOESOCIALTRANSACAO = ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO "
      "WHERE ESOCIALTRANSACAO.EVENTO IN " +
      pl::TneSocialEventoEnum::ValorParaSQL({pl::TneSocialEvento::neS1200, pl::TneSocialEvento::neS1210},
                                            pl::tiName) +
      "      AND " + FiltroComum());
  // An inner step: undone alone under its save point, the run goes on.
  pl::TSavePoint sp;
  try {
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (ds->FieldByName("CPFFUNC")->IsNull() || ds->FieldByName("COMPET")->IsNull()) continue;
      LimparMarcasTrabalhador(ds->FieldByName("EVENTO")->AsString(), ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                              ds->FieldByName("CPFFUNC")->AsString(),
                              pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()),
                              ds->FieldByName("INDAPURACAO")->AsInteger());
    }
    sp.Liberar();
  } catch (const std::exception& e) {
    sp.Desfazer();
    MsgTree(0, std::string("Ocorreu erro: ") + e.what());
  }
  MsgTree(5, "Atualizado campos para gerar novamente eventos S-1200 e S-1210 ");
}

void TnMoxDPExclusaoESocialTransacao::Reagendar(pl::TnClientDataSet& lotes) {
  pl::TSavePoint sp;
  try {
    for (lotes.First(); !lotes.Eof(); lotes.Next())
      pl::ReagendarLote(lotes.FieldByName("CODIGOEMPRESA")->AsInteger(),
                        lotes.FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt());
    sp.Liberar();
  } catch (const std::exception& e) {
    sp.Desfazer();
    MsgTree(0, std::string("Ocorreu erro: ") + e.what());
  }
}

std::vector<std::pair<std::int64_t, std::string>>
TnMoxDPExclusaoESocialTransacao::PagamentosDasRemuneracoes() {
  std::vector<std::pair<std::int64_t, std::string>> r;
  auto remuneracoes = pl::ExecutarSQL(
      "SELECT ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO, D.CPFFUNC FROM ESOCIALTRANSACAO JOIN "
      "ESOCIALDADOSS1200 D "
      "ON D.CODIGOEMPRESA = ESOCIALTRANSACAO.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
      "ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO WHERE ESOCIALTRANSACAO.EVENTO = 'S-1200' AND " +
      FiltroComum() + " ORDER BY 1");
  std::set<std::int64_t> tomados;
  for (remuneracoes->First(); !remuneracoes->Eof(); remuneracoes->Next()) {
    const std::int64_t s1200 = remuneracoes->Fields(0)->AsLargeInt();
    const std::string cpf = pl::Trim(remuneracoes->Fields(1)->AsString());
    const auto xml = XMLDaTransacao(Empresa(), s1200);
    if (cpf.empty() || xml == nullptr) continue;
    const pl::TnXMLNode remun = Evento(*xml);
    const std::string perApur = pl::Trim(remun.Node("ideEvento/perApur").Text());
    std::set<std::string> demonstrativos;
    for (const pl::TnXMLNode& dm : remun.ChildNodes("dmDev"))
      demonstrativos.insert(pl::Trim(dm.ChildNode("ideDmDev").Text()));
    if (perApur.empty() || demonstrativos.empty()) continue;
    // The worker's pending payments not asked for themselves.
    auto pagamentos = pl::ExecutarSQL(
        "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
        "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND T.STATUS IN " +
            StatusNaoEnviados() + " ORDER BY 1",
        pl::VarArrayOf({Empresa(), cpf}));
    for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
      const std::int64_t s1210 = pagamentos->Fields(0)->AsLargeInt();
      if (tomados.count(s1210) > 0) continue;
      const auto px = XMLDaTransacao(Empresa(), s1210);
      if (px == nullptr) continue;
      std::string pagos;
      for (const pl::TnXMLNode& p : Evento(*px).Node("ideBenef").ChildNodes("infoPgto")) {
        const std::string dm = pl::Trim(p.ChildNode("ideDmDev").Text());
        if (pl::Trim(p.ChildNode("perRef").Text()) == perApur && demonstrativos.count(dm) > 0)
          pagos += (pagos.empty() ? "" : ", ") + dm;
      }
      if (pagos.empty()) continue;
      tomados.insert(s1210);
      const std::string compet = pagamentos->Fields(1)->IsNull()
                                     ? std::string()
                                     : pl::FormatDateTime("mm/yyyy", pagamentos->Fields(1)->AsDateTime());
      r.emplace_back(s1210, "Transação " + std::to_string(s1210) + " (S-1210" +
                                (compet.empty() ? "" : " de " + compet) + ", CPF " + cpf +
                                "), ainda não enviada, paga o(s) demonstrativo(s) " + pagos +
                                " da remuneração (S-1200) retirada (transação " + std::to_string(s1200) +
                                "): retirada também, para ser gerada de novo com a remuneração.");
    }
  }
  return r;
}

void TnMoxDPExclusaoESocialTransacao::RecusarProcessadas() const {
  const std::string pedidas = pl::Trim(Param("pCodigoeSocialTransacao"));
  if (pedidas.empty()) return;
  {
    auto ds =
        pl::ExecutarSQL("SELECT CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " +
                        std::to_string(Empresa()) +
                        pl::FilterInterval("CODIGOESOCIALTRANSACAO", pl::MontarInclusion(pedidas)) +
                        " AND STATUS IN " + StatusAguardandoRetorno() + " ORDER BY CODIGOESOCIALTRANSACAO");
    std::string lista;
    for (ds->First(); !ds->Eof(); ds->Next())
      lista += (lista.empty() ? "" : ", ") + ds->Fields(0)->AsString() + " (" +
               pl::Trim(ds->Fields(1)->AsString()) + ")";
    if (!lista.empty())
      throw pl::EnParam("pCodigoeSocialTransacao",
                        "Transação(ões) enviada(s) ao eSocial aguardando o retorno: " + lista +
                            ". Esta tela retira só as transações ainda não enviadas; processe o retorno do "
                            "eSocial antes (um evento recusado pode então ser retirado; um processado é "
                            "excluído por um evento de exclusão, S-3000). Nada foi excluído.");
  }
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = " +
      std::to_string(Empresa()) + pl::FilterInterval("CODIGOESOCIALTRANSACAO", pl::MontarInclusion(pedidas)) +
      " AND STATUS IN " + StEnum::ValorParaSQL(pl::StatusProcessados()) + " ORDER BY CODIGOESOCIALTRANSACAO");
  // What takes each one away from eSocial: the worker deletion records the
  // exclusion (S-3000) of a worker's remunerations, payments and admission;
  // a closing is undone by a reopening; for any other processed event no
  // screen of this system records an S-3000.
  std::string lista, doTrabalhador, fechamentos, semCaminho;
  auto juntar = [](std::string& l, const std::string& item) { l += (l.empty() ? "" : ", ") + item; };
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string evento = pl::Trim(ds->Fields(1)->AsString());
    const std::string item = ds->Fields(0)->AsString() + " (" + evento + ")";
    juntar(lista, item);
    if (evento == "S-1200" || evento == "S-1210" || evento == "S-2190" || evento == "S-2200" ||
        evento == "S-2300")
      juntar(doTrabalhador, item);
    else if (evento == "S-1299")
      juntar(fechamentos, item);
    else
      juntar(semCaminho, item);
  }
  if (lista.empty()) return;
  std::string texto =
      "Transação(ões) processada(s) pelo eSocial: " + lista +
      ". Esta tela retira só as transações ainda não enviadas; um evento processado é excluído no "
      "eSocial por um evento de exclusão (S-3000)";
  if (fechamentos.empty() && semCaminho.empty())
    texto +=
        ", que a exclusão do funcionário (TnMoxDPExcluirFunc) grava para os eventos processados do "
        "trabalhador.";
  else if (!doTrabalhador.empty())
    texto += ". Para " + doTrabalhador +
             ", a exclusão do funcionário (TnMoxDPExcluirFunc) grava o S-3000 dos eventos processados do "
             "trabalhador.";
  else
    texto += ".";
  if (!fechamentos.empty())
    texto += " Um fechamento processado (" + fechamentos +
             ") é desfeito pela reabertura (S-1298, Reabertura dos Eventos Periódicos).";
  if (!semCaminho.empty())
    texto +=
        " Para " + semCaminho +
        ", nenhuma tela deste sistema grava o S-3000: a exclusão de um evento assim no eSocial é enviada "
        "por fora deste sistema.";
  texto +=
      " Para corrigir os valores de um evento processado, retifique-o (TnMoxDPRetificacaoESocialTransacao). "
      "Nada foi excluído.";
  throw pl::EnParam("pCodigoeSocialTransacao", texto);
}

void TnMoxDPExclusaoESocialTransacao::Executar() {
  TnDMDovodOroza::Executar();
  SetControlValues("pQtdRegistrosAlterados", "0");
  RecusarProcessadas();
  if (Name.find("AreaTrabalho") == std::string::npos &&
      pl::nMessageDlg("Confirmar exclusão das transações?\r\nApós concluído o processo, não será possível revertê-lo.",
                      pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  try {
    pl::TTransacao t;
    const auto pagamentos = PagamentosDasRemuneracoes();
    LimparMarcasEnviadas();
    auto lotes = pl::ExecutarSQL("   SELECT DISTINCT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO "
                                 "WHERE EVENTO IN ('ENVIOLOTEEVENTOS') AND " +
                                 FiltroComum());
    std::int64_t alterados =
        pl::ExecutarSQLDireto(" UPDATE ESOCIALTRANSACAO SET  STATUS = 13  WHERE " + FiltroComum());
    for (const auto& [s1210, texto] : pagamentos) {
      auto d = pl::ExecutarSQL(
          "SELECT D.CPFFUNC, D.COMPET FROM ESOCIALDADOSS1210 D WHERE D.CODIGOEMPRESA = :E AND "
          "D.CODIGOESOCIALTRANSACAO = :C",
          pl::VarArrayOf({Empresa(), static_cast<long long>(s1210)}));
      if (!d->IsEmpty() && !d->Fields(1)->IsNull())
        LimparMarcasTrabalhador("S-1210", Empresa(), d->Fields(0)->AsString(),
                                pl::DateOf(d->Fields(1)->AsDateTime()), 1);
      alterados += pl::ExecutarSQLDireto(
          "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C "
          "AND "
          "STATUS IN " +
              StatusNaoEnviados(),
          pl::VarArrayOf({Empresa(), static_cast<long long>(s1210)}));
      MsgTree(5, texto);
    }
    Reagendar(*lotes);
    lotes.reset();
    SetControlValues("pQtdRegistrosAlterados", std::to_string(alterados));
    MsgTree(5, "Processo concluído. Quantidade de Registros Alterados: " + std::to_string(alterados));
    pl::AtualizarDM("TnMoxDCeSocialTransacao", "", Empresa());
    t.Commit();
  } catch (const std::exception& e) {
    SetControlValues("pQtdRegistrosAlterados", "0");
    MsgTree(0, std::string("Ocorreu um erro ao excluir as transações: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExclusaoESocialTransacao);

// Returned eSocial batches fed back into the database: one returned XML file
// chosen by the clerk, or the returns already stored with the company's
// batches of an interval; the return controller records what each carries.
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
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialRetorno.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/screens/DM.h"
#include "platform/screens/Excecoes.h"
#include "platform/ui/Progresso.h"

namespace staffdesk {

namespace {

// The batches (OPERACAO 6) of the company holding an event of the interval
// (by the competence of a periodic event, the date of a termination, or
// the event's own date: the initial load's tables and admissions, leaves
// too), whatever the events' state (waiting for the return,
// processed, refused). `comRetorno`: those with a stored return (one row
// each, with it); otherwise those without one.
std::string SqlLotes(bool comRetorno) {
  // The three named parameters first appear as company, start and end, the order in which
  // ProcessarLotes passes its values; a new parameter must keep text and array in step. The stored
  // return is read by a scalar subselect, which relies on at most one ESOCIALXML row per batch.
  // The events are tested through EXISTS rather than joined to the batch, so a batch with many
  // matching events still comes out as one row. Each event type has its own data table, hence the
  // LEFT JOINs: a table without a row gives a null date, which fails its BETWEEN and leaves the
  // other OR terms to decide.
  return std::string("SELECT EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO") +
         (comRetorno
              ? ", (SELECT X.XMLRETORNO FROM ESOCIALXML X WHERE X.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
                "X.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO) XMLRETORNO"
              : "") +
         " FROM ESOCIALTRANSACAO EST "
         "WHERE EST.CODIGOEMPRESA = :CODIGOEMPRESA AND EST.OPERACAO = 6 AND " +
         (comRetorno ? "" : "NOT ") +
         "EXISTS (SELECT 1 FROM ESOCIALXML X1 WHERE X1.CODIGOEMPRESA = EST.CODIGOEMPRESA AND "
         "X1.CODIGOESOCIALTRANSACAO = EST.CODIGOESOCIALTRANSACAO AND X1.XMLRETORNO IS NOT NULL) "
         "AND EXISTS (SELECT 1 FROM ESOCIALTRANSACAO ESTS "
         "LEFT JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = ESTS.CODIGOEMPRESA AND "
         "S1200.CODIGOESOCIALTRANSACAO = ESTS.CODIGOESOCIALTRANSACAO "
         "LEFT JOIN ESOCIALDADOSS1210 S1210 ON S1210.CODIGOEMPRESA = ESTS.CODIGOEMPRESA AND "
         "S1210.CODIGOESOCIALTRANSACAO = ESTS.CODIGOESOCIALTRANSACAO "
         "LEFT JOIN ESOCIALDADOSS1299 S1299 ON S1299.CODIGOEMPRESA = ESTS.CODIGOEMPRESA AND "
         "S1299.CODIGOESOCIALTRANSACAO = ESTS.CODIGOESOCIALTRANSACAO "
         "LEFT JOIN ESOCIALDADOSS2299 S2299 ON S2299.CODIGOEMPRESA = ESTS.CODIGOEMPRESA AND "
         "S2299.CODIGOESOCIALTRANSACAO = ESTS.CODIGOESOCIALTRANSACAO "
         "LEFT JOIN RESCISAO R2299 ON R2299.CODIGOEMPRESA = S2299.CODIGOEMPRESA AND R2299.CODIGOFUNCCONTR = "
         "S2299.CODIGOFUNCCONTR AND R2299.COMPLEMENTAR = S2299.COMPLEMENTAR "
         "LEFT JOIN ESOCIALDADOSS2399 S2399 ON S2399.CODIGOEMPRESA = ESTS.CODIGOEMPRESA AND "
         "S2399.CODIGOESOCIALTRANSACAO = ESTS.CODIGOESOCIALTRANSACAO "
         "LEFT JOIN RESCISAO R2399 ON R2399.CODIGOEMPRESA = S2399.CODIGOEMPRESA AND R2399.CODIGOFUNCCONTR = "
         "S2399.CODIGOFUNCCONTR AND R2399.COMPLEMENTAR = S2399.COMPLEMENTAR "
         "WHERE ESTS.CODIGOEMPRESA = EST.CODIGOEMPRESA AND ESTS.CODIGOESOCIALTRANSACAOLOTE = "
         "EST.CODIGOESOCIALTRANSACAO AND ESTS.OPERACAO <> 6 AND ESTS.STATUS NOT IN " +
         pl::TneSocialStatusTransacaoEnum::ValorParaSQL(pl::StatusDescartados()) +
         " AND (S1200.COMPET BETWEEN :DATAINICIAL AND :DATAFINAL OR S1210.COMPET BETWEEN :DATAINICIAL AND "
         ":DATAFINAL OR S1299.COMPET BETWEEN :DATAINICIAL AND :DATAFINAL OR R2299.DATARESC BETWEEN "
         ":DATAINICIAL "
         "AND :DATAFINAL OR R2399.DATARESC BETWEEN :DATAINICIAL AND :DATAFINAL OR ESTS.DATA BETWEEN "
         ":DATAINICIAL "
         "AND :DATAFINAL)) "
         "ORDER BY EST.CODIGOEMPRESA, EST.CODIGOESOCIALTRANSACAO";
}

// The events of a return that are no transaction of the company in this
// database, named by their Id (the first 20).
std::string IdsSemTransacao(const std::vector<std::string>& fora, int empresa) {
  // The text opens in lowercase because the callers write the count in front of it. With 23 Ids
  // the loop joins the first 20 and the tail adds " e mais 3"; with exactly 20 there is no tail.
  std::string ids;
  for (std::size_t i = 0; i < fora.size() && i < 20; ++i) ids += (ids.empty() ? "" : ", ") + fora[i];
  if (fora.size() > 20) ids += " e mais " + std::to_string(fora.size() - 20);
  return "evento(s) do retorno sem transação da empresa " + std::to_string(empresa) + " neste banco (Id): " + ids +
         ".";
}

// What to run for an event eSocial refused: a periodic one is recorded
// again in its place by its generation, after what it needs; another is set
// right, withdrawn and generated again. Never sent again as it stands.
std::string CaminhoDoRecusado(int empresa, const pl::TControleEventoRetorno::TRecusado& r) {
  // Builds advice text only; nothing is generated or withdrawn here. The event type picks one of
  // two answers, and a periodic event whose data cannot be read falls through to the general one
  // at the end.
  const std::string e = std::to_string(empresa);
  // The pair holds the generation code for a monthly competence first and for an annual one
  // second. S-1210 carries the same code twice because it is not split that way.
  const std::map<std::string, std::pair<const char*, const char*>> periodicos = {
      {"S-1200", {"12001", "12002"}},
      {"S-1210", {"1210", "1210"}},
      {"S-1298", {"12981", "12982"}},
      {"S-1299", {"12991", "12992"}}};
  if (const auto p = periodicos.find(r.Evento); p != periodicos.end()) {
    // INDAPURACAO is left out of the query for S-1210, so the second field does not exist there.
    // The test of comApuracao must stay first in the expression for anual, because it keeps
    // Fields(1) from being read in that case.
    const bool comApuracao = r.Evento != "S-1210";
    // The table name is joined into the SQL as text, and only the four event types of the map get
    // this far. A type added to the map needs a table with COMPET and, unless it is excepted like
    // S-1210, INDAPURACAO.
    auto d = pl::ExecutarSQL(std::string("SELECT COMPET") + (comApuracao ? ", INDAPURACAO" : "") + " FROM " +
                                 pl::PegarTabelaeSocialDados(r.Evento) +
                                 " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                             pl::VarArrayOf({empresa, static_cast<long long>(r.Transacao)}));
    if (!d->IsEmpty() && !d->Fields(0)->IsNull()) {
      // Only the value 2 selects the annual code; null and other values count as monthly. An
      // S-1200 with COMPET 01/12/2023 and INDAPURACAO 2 yields pCompet=12/2023 and
      // pEventoInicialPeriodico=12002, while INDAPURACAO 1 yields 12001.
      const bool anual = comApuracao && !d->Fields(1)->IsNull() && d->Fields(1)->AsInteger() == 2;
      return "Gere-o de novo (TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=" + e +
             " pCompet=" + pl::FormatDateTime("mm/yyyy", d->Fields(0)->AsDateTime()) +
             " pEventoInicialPeriodico=" + (anual ? p->second.second : p->second.first) +
             "): a geração o grava no lugar do recusado, depois do que ele precisa.";
    }
  }
  // Reached by the events that are not periodic, and by a periodic one with no data row or a null
  // COMPET, since no competence could then be given for generating it again.
  return "Acerte o que a ocorrência aponta, retire-o (TnMoxDPExclusaoESocialTransacao --selecao "
         "CodigoEmpresa=" +
         e + " pCodigoEmpresa=" + e + " pCodigoeSocialTransacao=" + std::to_string(r.Transacao) +
         ") e gere o evento de novo.";
}

// One line per refused event: what eSocial answered and what to run; the
// export does not send it again as it stands.
std::string TextoRecusado(int empresa, const pl::TControleEventoRetorno::TRecusado& r) {
  // Occurrences are joined with "; " and an empty list is stated as such, so the clerk can tell a
  // refusal without details from a lost message. The closing advice may run a query, so each
  // refused periodic event costs one more read of the database.
  std::string ocorrencias;
  for (const std::string& o : r.Ocorrencias) ocorrencias += (ocorrencias.empty() ? "" : "; ") + o;
  return r.Evento + " (transação " + std::to_string(r.Transacao) + ") recusado pelo eSocial: resposta " +
         std::to_string(r.Codigo) + (r.Descricao.empty() ? "" : " " + r.Descricao) +
         (ocorrencias.empty() ? std::string(" (sem ocorrências)") : ", ocorrência(s): " + ocorrencias) +
         ". " + CaminhoDoRecusado(empresa, r) + " A exportação não o envia de novo como está.";
}

}  // namespace

// Runs one of two paths, chosen by whether pCaminho is filled. Both give the returned XML to a
// TControleEventoRetorno, then read its counts, its unknown Ids and its refusals, and turn them
// into messages. The file path lets an error end the run; the batch path catches it, notes the
// batch and goes on.
class TnMoxDPProcessarEventoRetornoXML : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e) {
    pl::TnAction& a = pl::NovaAction(c, l, e);
    a.Category = "110 Arquivos\\115 eSocial";
    a.SetCaption("Processamento do retorno de eventos do eSocial");
    a.MenuIndex = 1;
  }
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;

  void DataModuleCreate() override {
    TnDMDovodOroza::DataModuleCreate();
    // each document is recorded in a transaction of its own, so that a
    // failing batch leaves the others recorded
    SetNaoCriarTrans(true);
  }

  void DepoisConfigurar(pl::TnFrmVisual& form) override {
    SetMsgTreeExibir(true);
    TnDMDovodOroza::DepoisConfigurar(form);
    form.Caption = "Processamento do retorno de eventos do eSocial";
  }

  // Reading the stored batches needs an interval that is one: an inverted
  // one would find nothing and still report success.
  void ValidarDado() override {
    TnDMDovodOroza::ValidarDado();
    // A filled path makes the interval irrelevant, since Executar then never reads the dates, so
    // they are not compared.
    if (!pl::Trim(Param("pCaminho")).empty()) return;
    // DateOf drops the time of day on both sides, so the same day typed twice is a valid interval
    // of one day. Only an end on an earlier day is refused, with the message tied to the
    // pDataFinal item.
    const pl::TDateTime inicio = pl::DateOf(Item("pDataInicial").GetAsDate());
    const pl::TDateTime fim = pl::DateOf(Item("pDataFinal").GetAsDate());
    if (fim < inicio)
      throw pl::EnParam(Item("pDataFinal"), "A data final (" + pl::FormatDateTime("dd/mm/yyyy", fim) +
                                                ") é anterior à data inicial (" +
                                                pl::FormatDateTime("dd/mm/yyyy", inicio) + ").");
  }

  void Executar() override {
    TnDMDovodOroza::Executar();
    pl::TnFraProgresso& p = GetProgresso();
    SetProgressoVisivel(2);
    p.ConfigurarProgressoTotal(0, "Lendo Retornos em Lotes de Eventos");
    p.ConfigurarProgressoParcial(0, "Importando Eventos de Retornos (S-5001 a S-5013)");
    // The destructor hides the progress bars on the way out, also when either path below throws.
    struct TEsconder {
      TnMoxDPProcessarEventoRetornoXML* t;
      ~TEsconder() { t->SetProgressoVisivel(0); }
    } esconder{this};
    // The file wins when both a path and an interval are given. The path is trimmed here and in
    // ValidarDado alike, so a path of blanks means the stored batches in both places.
    if (!pl::Trim(Param("pCaminho")).empty())
      ProcessarArquivo();
    else
      ProcessarLotes();
  }

 private:
  // Text that is empty or not a number becomes company 0 instead of raising an error. The required
  // parameter in Form is what asks for a company.
  int Empresa() const { return pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0); }

  // Reads one file, has the controller record it, and reports exactly one closing outcome. The
  // outcomes are tested from worst to best: nothing recorded, some events unknown, some refused,
  // all well. Each branch returns, so moving one changes which message wins.
  void ProcessarArquivo() {
    pl::TnFraProgresso& p = GetProgresso();
    auto controle = std::make_unique<pl::TControleEventoRetorno>();
    p.ConfigurarProgressoTotal(1);
    // Counts the single step on leaving, so the bar reaches its end after an early return or an
    // exception as well.
    struct TAvancar {
      pl::TnFraProgresso& p;
      ~TAvancar() { p.IncProgressoTotal(); }
    } avancar{p};
    const std::string caminho = pl::Trim(Param("pCaminho"));
    const std::string texto = pl::LerArquivo(caminho);
    pl::RecusarDeclaracaoDTD(texto, "arquivo " + caminho);
    pl::TnXMLDocument doc;
    doc.LoadFromFile(caminho);
    controle->SetCodigoEmpresa(Empresa());
    controle->Executar(doc, &p);
    // What the file answered of this database: a return of another company
    // or database sets nothing, and is told so.
    const int total = controle->EventosDoDocumento(), gravados = controle->EventosAtualizados();
    // This is a reference into the controller, as is the list of refusals below, so controle has
    // to outlive the messages built from them.
    const std::vector<std::string>& fora = controle->IdsNaoEncontrados();
    const std::string quais = IdsSemTransacao(fora, Empresa());
    // Nothing matched this company and database, which points to a wrong choice of company or
    // file. It is reported as an error, and the messages for partial success are skipped.
    if (gravados == 0 && total > 0) {
      MsgTree(pl::ntMsgErro, "Nenhum dos " + std::to_string(total) +
                                 " evento(s) do arquivo é uma transação da empresa " +
                                 std::to_string(Empresa()) +
                                 " neste banco: nada foi gravado (confira a empresa e o banco do lote). " +
                                 std::to_string(fora.size()) + " " + quais);
      return;
    }
    // A refused event counts among the recorded ones, since its answer was stored; the texts
    // therefore say "deles". The details go out first because the closing line refers to them as
    // "acima".
    const std::vector<pl::TControleEventoRetorno::TRecusado>& recusados = controle->Recusados();
    for (const auto& r : recusados) MsgTree(pl::ntMsgErro, TextoRecusado(Empresa(), r));
    const std::string recusas = recusados.empty() ? std::string()
                                                  : ", " + std::to_string(recusados.size()) +
                                                        " deles recusado(s) pelo eSocial (acima)";
    // Unknown events are tested before refusals because an incomplete import matters more, and
    // recusas still carries the refusals into that line. With 10 events in the return, 8 recorded,
    // 2 unknown and 1 refused, the clerk reads the refusal, the warning with the 2 Ids, and then
    // "8 de 10" with "1 deles recusado(s)".
    if (!fora.empty()) {
      MsgTree(pl::ntMsgAviso, std::to_string(fora.size()) + " " + quais +
                                  " Nada foi gravado para eles; as transações que o lote levou continuam "
                                  "como estavam.");
      MsgTree(5, "Arquivo importado em parte: " + std::to_string(gravados) + " de " + std::to_string(total) +
                     " evento(s) do retorno gravado(s)" + recusas + ".");
      return;
    }
    if (!recusados.empty()) {
      MsgTree(pl::ntMsgInformacao, "Arquivo importado com recusas: " + std::to_string(gravados) + " de " +
                                       std::to_string(total) + " evento(s) do retorno gravado(s)" + recusas +
                                       ".");
      return;
    }
    MsgTree(5, "Arquivo Importado com sucesso! " + std::to_string(gravados) + " de " + std::to_string(total) +
                   " evento(s) do retorno gravado(s).");
  }

  // Reads the return of each stored batch of the interval and sums the results over all of them.
  // Batches without a stored return are only listed, as there is nothing to process. The closing
  // messages depend on the totals, so a new result kind needs a counter here and a place in the
  // conditions at the end.
  void ProcessarLotes() {
    pl::TnFraProgresso& p = GetProgresso();
    const pl::TDateTime inicio = pl::DateOf(Item("pDataInicial").GetAsDate());
    const pl::TDateTime fim = pl::DateOf(Item("pDataFinal").GetAsDate());
    // The same array serves both queries, which share their parameters. The order is company,
    // start, end, as the names first appear in SqlLotes.
    const pl::Variant parametros =
        pl::VarArrayOf({pl::Variant(Empresa()), pl::Variant::FromDate(inicio), pl::Variant::FromDate(fim)});
    auto lotes = pl::ExecutarSQL(SqlLotes(true), parametros);
    // The batches sent whose return is not stored yet: named, nothing to read.
    std::string semRetorno;
    int aguardando = 0;
    {
      // The counter goes through all the rows while only the first 20 are named, so the total in
      // the message stays exact however long the list is.
      auto ds = pl::ExecutarSQL(SqlLotes(false), parametros);
      for (ds->First(); !ds->Eof(); ds->Next())
        if (++aguardando <= 20)
          semRetorno +=
              (semRetorno.empty() ? "" : ", ") + ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsString();
      if (aguardando > 20) semRetorno += " e mais " + std::to_string(aguardando - 20);
    }
    p.ConfigurarProgressoTotal(*lotes);
    // each batch in its own transaction: one that fails is named, the
    // others stay recorded and are counted
    std::vector<std::string> falhas;
    // importados counts batches and the other counters count events. recusados is a part of
    // gravados and not an addition to it.
    int importados = 0, gravados = 0, eventos = 0, semTransacao = 0, recusados = 0;
    for (lotes->First(); !lotes->Eof(); lotes->Next()) {
      // Read before the try so that the catch can still name the batch.
      const std::string transacao = lotes->FieldByName("CODIGOESOCIALTRANSACAO")->AsString();
      try {
        // A new controller for each batch starts its counts and lists from nothing, so the sums
        // below never take in events of the batch before.
        pl::TControleEventoRetorno controle;
        controle.SetCodigoEmpresa(Empresa());
        // The return is stored compressed and must be unpacked before it can be checked or parsed.
        const std::string xml = pl::DescompactarXML(lotes->FieldByName("XMLRETORNO")->AsString());
        // Checked ahead of Executar so that a document with a DTD declaration is refused before it
        // is processed. The refusal is an exception, which makes it a failure of this batch alone.
        pl::RecusarDeclaracaoDTD(xml, "transação " + transacao);
        controle.Executar(xml, &p);
        ++importados;
        gravados += controle.EventosAtualizados();
        eventos += controle.EventosDoDocumento();
        const std::vector<std::string>& fora = controle.IdsNaoEncontrados();
        semTransacao += static_cast<int>(fora.size());
        for (const auto& r : controle.Recusados())
          MsgTree(pl::ntMsgErro, "Lote da transação " + transacao + ": " + TextoRecusado(Empresa(), r));
        recusados += static_cast<int>(controle.Recusados().size());
        if (!fora.empty())
          MsgTree(pl::ntMsgAviso, "Lote da transação " + transacao + ": " + std::to_string(fora.size()) + " " +
                                      IdsSemTransacao(fora, Empresa()) +
                                      " Nada foi gravado para eles; as transações que o lote levou continuam "
                                      "como estavam.");
      } catch (const std::exception& e) {
        // Keeps the transaction number for the summary, while the reason goes out at once. Only
        // exceptions derived from std::exception are held to the batch; another type would end the
        // whole run.
        falhas.push_back(transacao);
        MsgTree(pl::ntMsgErro, "Ocorreu o seguinte erro ao processar a transação " + transacao + "\r" + e.what());
      }
      // Placed after the try block so that a failed batch moves the bar too and the total is
      // reached.
      p.IncProgressoTotal();
    }
    // Says what was read back: the batches and their events, or why none was.
    const std::string intervalo =
        pl::FormatDateTime("dd/mm/yyyy", inicio) + " a " + pl::FormatDateTime("dd/mm/yyyy", fim);
    const std::string semRetornoTexto =
        aguardando == 0
            ? std::string()
            : std::to_string(aguardando) + " lote(s) de eventos de " + intervalo +
                  " sem retorno guardado (transação " + semRetorno +
                  "): não há o que ler deles; importe o retorno de cada um pelo arquivo que o eSocial "
                  "devolveu (pCaminho).";
    // Needs both conditions: when every batch failed, importados is also 0, but the interval did
    // hold returns, and the failure message further down has to be shown instead.
    if (importados == 0 && falhas.empty()) {
      MsgTree(pl::ntMsgAviso, "Nenhum retorno importado: a empresa " + std::to_string(Empresa()) +
                                  " não tem lote com retorno guardado de eventos de " + intervalo + "." +
                                  (semRetornoTexto.empty() ? std::string() : " " + semRetornoTexto));
      return;
    }
    if (!semRetornoTexto.empty()) MsgTree(pl::ntMsgAviso, semRetornoTexto);
    const std::string contagem =
        std::to_string(importados) + " lote(s) com retorno importado(s), " + std::to_string(gravados) +
        " de " + std::to_string(eventos) + " evento(s) do retorno gravado(s)" +
        (recusados == 0 ? std::string()
                        : ", " + std::to_string(recusados) + " deles recusado(s) pelo eSocial (acima)") +
        " (" + intervalo + ").";
    // Full success needs no failure, no unknown event and no refusal. Refusals alone give the
    // second text, and a failure or an unknown event gives "em parte". With 3 batches and 1
    // failing, the clerk reads "em parte" for 2 batches and then the error naming the third. With
    // importados at 0 none of these applies.
    if (importados > 0 && falhas.empty() && semTransacao == 0 && recusados == 0)
      MsgTree(pl::ntMsgConfirmacao, "Eventos de Retorno Importados com sucesso! " + contagem);
    else if (importados > 0 && falhas.empty() && semTransacao == 0)
      MsgTree(pl::ntMsgInformacao, "Retornos importados com recusas: " + contagem);
    else if (importados > 0)
      MsgTree(pl::ntMsgInformacao, "Retornos importados em parte: " + contagem);
    // Stands apart from the chain above because failures are reported in addition to whatever was
    // imported.
    if (!falhas.empty()) {
      std::string quais;
      for (const std::string& f : falhas) quais += (quais.empty() ? "" : ", ") + f;
      MsgTree(pl::ntMsgErro, std::to_string(falhas.size()) + " lote(s) não importado(s) (transação " + quais +
                                 "): nada do retorno deles foi gravado; as transações que levaram continuam como "
                                 "estavam.");
    }
  }

  static const pl::ParamItemDef Form[];
};

// The aliases are the names that Param and Item look up as text, so renaming one means changing
// those calls too. pCaminho is optional, and its being empty is what selects the stored batches.
const pl::ParamItemDef TnMoxDPProcessarEventoRetornoXML::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pDataInicial",
     .Caption = "Data Inicial",
     .Dicionario = "DICDATA",
     .Hint = "Informe a data inicial",
     .Requerid = true,
     .CaptionSeparador = "Informe o intervalo de datas das transações"},
    {.Alias = "pDataFinal", .Caption = "Data Final", .Dicionario = "DICDATA", .Hint = "Informe a data final",
     .Requerid = true},
    {.Alias = "pCaminho",
     .Caption = "Caminho do arquivo",
     .Dicionario = "DICARQUIVOABRIR",
     .CaptionSeparador = "Ou Informe o caminho do arquivo"},
};
std::span<const pl::ParamItemDef> TnMoxDPProcessarEventoRetornoXML::FormParams() const { return Form; }

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPProcessarEventoRetornoXML);

// Withdrawal of eSocial transactions never sent: they become "Excluída Não
// Processada" (13), the payroll's S-1200/S-1210 "sent" marks of their
// workers and competences are cleared so the events can be generated again,
// and the batches the exclusion reached are rescheduled. What eSocial would
// refuse without a withdrawn event goes with it, named: the pending events
// of a contract whose admission (S-2200/S-2300) is withdrawn (its own
// events and the remunerations, S-1200, that declare it), and a pending
// S-1210 that pays a demonstrative of a withdrawn S-1200 or termination
// (S-2299/S-2399). A pending closing (S-1299) of a period that lost events
// is replaced by one that declares what is left.
#include <algorithm>
#include <memory>
#include <optional>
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
#include "platform/db/CatalogoSchema.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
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

// The statuses this screen may withdraw, as the SQL list that follows STATUS IN. The lookup, the
// common filter, the searches for dependents and the last UPDATE all use it, so a status added
// here widens all of them at once.
std::string StatusNaoEnviados() {
  return StEnum::ValorParaSQL({St::nstAgendada, St::nstSobDemanda, St::nstRejeitada, St::nstPendenteCadastros});
}
// Statuses of a batch whose events must be left alone: FiltroComum drops a transaction, even one
// in a status that could be withdrawn, when the batch it points to is in one of these.
std::string StatusLoteProtegido() {
  return StEnum::ValorParaSQL({St::nstValidada, St::nstEmLote, St::nstAgendadaFalhaComunicacao});
}

// Statuses that RecusarProcessadas reads as sent with no return yet. They share no member with
// StatusNaoEnviados, so a transaction in one of them is refused by name instead of being silently
// left out by the filter.
std::string StatusAguardandoRetorno() {
  return StEnum::ValorParaSQL(
      {St::nstEmLote, St::nstAgendadaFalhaComunicacao, St::nstErroDesconhecidoServidor});
}

// The document stored for a transaction (empty when none or unreadable).
std::unique_ptr<pl::TnXMLDocument> XMLDaTransacao(int empresa, std::int64_t transacao) {
  // The document is stored compressed, so it goes through DescompactarXML before it is parsed. No
  // row, a null column and a document that cannot be unpacked or parsed all give nullptr; callers
  // that look for dependents then skip that transaction, and the run goes on.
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
  // Signature is passed over by name, so the event is found whether it stands before or after it.
  // With no root, or nothing but a signature under it, the result is a null node.
  const pl::TnXMLNode raiz = doc.DocumentElement();
  if (raiz.IsNull()) return {};
  const std::vector<pl::TnXMLNode> filhos = raiz.ChildNodes();
  for (const pl::TnXMLNode& f : filhos)
    if (f.LocalName() != "Signature") return f;
  return {};
}

}  // namespace

// Executar drives everything: it refuses what was already sent, asks for confirmation, works out
// the dependents and the periods touched, and only then writes. The private helpers hold no state
// of their own; they read the two parameters again through Empresa and FiltroComum on each call,
// so the parameters must not change during a run.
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
    // Narrows the lookup by status only, adding to any filter already present instead of replacing
    // it. It is a convenience: a code typed by hand does not pass here and is judged by
    // RecusarProcessadas and FiltroComum.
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
  // A blank or non-numeric company gives 0, which then goes into the queries as an ordinary
  // company code.
  int Empresa() const { return pl::StrToIntDef(pl::Trim(Param("pCodigoEmpresa")), 0); }
  // The WHERE condition for the transactions asked for. Its columns are qualified with
  // ESOCIALTRANSACAO, so a query using it must name that table without an alias. It tests the
  // current status: once the UPDATE in Executar has set 13, it no longer finds those rows, so
  // whatever depends on it has to be read before. The NOT EXISTS part leaves out a transaction
  // whose batch (OPERACAO 6) is in a protected status.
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
  // What goes with the transactions asked for (see the top of the file):
  // (transaction, event, what the summary says of it), in the order found.
  struct TDependente {
    // One transaction that leaves along with those asked for. Evento tells Executar whether
    // payroll marks must be cleared for it, and Texto is the line shown once it has been
    // withdrawn.
    std::int64_t Transacao;
    std::string Evento, Texto;
  };
  std::vector<TDependente> Dependentes();
  // The periods (competence, apuração) whose closing counts what the
  // transaction held.
  std::vector<std::pair<pl::TDateTime, int>> PeriodosDaTransacao(std::int64_t transacao);
  // The period (competence, apuração) a reopening or closing is of.
  std::optional<std::pair<pl::TDateTime, int>> PeriodosDaReabertura(std::int64_t transacao);
  // The period a pending event declares pay or payments of (a termination
  // only with its pay, verbasResc); none for the others.
  std::optional<std::pair<pl::TDateTime, int>> PeriodoDoEvento(std::int64_t transacao);
  // Another declaration of the rubric (S-1010 that counts, not among
  // `retiradas`) stands for it.
  bool RubricaDeclaradaPorOutra(const std::string& rubrica, const std::set<std::int64_t>& retiradas);
  // The event's stored XML names the rubric of the company's table.
  bool NomeiaRubrica(std::int64_t transacao, const std::string& rubrica);
  void LimparMarcasEnviadas();
  void Reagendar(pl::TnClientDataSet& lotes);
  void LimparMarcasTrabalhador(const std::string& evento, int empresa, const std::string& cpf, pl::TDateTime compet,
                               int indApuracao);

  static const pl::ParamItemDef Form[];
};

// The hidden pQtdRegistrosAlterados carries the result out: Executar sets it to 0 at the start and
// on failure, and to the number of rows updated on success.
const pl::ParamItemDef TnMoxDPExclusaoESocialTransacao::Form[] = {
    {.Alias = "pCodigoEmpresa", .Dicionario = "CODIGOEMPRESA", .Requerid = true},
    {.Alias = "pCodigoeSocialTransacao", .Dicionario = "CODIGOESOCIALTRANSACAO", .ConsultMultSelect = true,
     .Tipo = pl::TnTipoValor::Intervalo},
    {.Alias = "pQtdRegistrosAlterados", .Caption = "Quantidade de Registros Alterados", .Visible = false},
};
std::span<const pl::ParamItemDef> TnMoxDPExclusaoESocialTransacao::FormParams() const { return Form; }

// The marks of the worker's payroll rows the withdrawn event declared: an
// S-1200 the rows of its apuração (the annual one the full 13th salary and
// the year's instalments, the monthly one the month's other periods), an
// S-1210 the rows paid in its month; his payments as a third party and his
// intermittent receipts of the competence too.
void TnMoxDPExclusaoESocialTransacao::LimparMarcasTrabalhador(const std::string& evento, int empresa,
                                                             const std::string& cpf, pl::TDateTime compet,
                                                             int indApuracao) {
  // Any event other than S-1200 takes the S-1210 branch, so callers must pass only these two.
  // indApuracao matters to the S-1200 branch alone.
  const bool s1200 = evento == "S-1200";
  // One CPF may be registered under several third-party codes, so the payments of each code found
  // are unmarked in the loops below.
  auto terceiros = pl::ExecutarSQL("SELECT CODIGOTERC FROM TERCEIRO WHERE CPFTERC = :CPF", pl::VarArrayOf({cpf}));
  const std::string empresaTexto = std::to_string(empresa);
  if (s1200) {
    pl::TnMoxeSocialGravarEventoS1200 escritor(empresaTexto, compet, 0, true);
    pl::TnMoxeSocialGravarEventoS1200::DesmarcarApuracao(empresa, cpf, compet, indApuracao);
    for (terceiros->First(); !terceiros->Eof(); terceiros->Next())
      escritor.AtualizarTerceiroPgtoEnviadaEsocial(empresa, terceiros->Fields(0)->AsInteger(), compet);
    // Intermittent receipts go with the monthly apuração. Withdrawing an annual S-1200
    // (indApuracao 2) of 12/2024 leaves December's receipts marked, because the monthly S-1200 of
    // December may still declare them.
    if (indApuracao != 2) escritor.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
    escritor.Aplicar();
  } else {
    // Payments are unmarked by the month they were paid in, with no distinction of apuração, so
    // the intermittent receipts are unmarked here without the test made for S-1200.
    pl::TnMoxeSocialGravarEventoS1210 escritor(empresaTexto, compet, 0, true);
    pl::TnMoxeSocialGravarEventoS1210::DesmarcarPagamentos(empresa, cpf, compet);
    for (terceiros->First(); !terceiros->Eof(); terceiros->Next())
      escritor.AtualizarTerceiroPgtoEnviadaEsocial(empresa, terceiros->Fields(0)->AsInteger(), compet);
    escritor.AtualizarReciboIntermitenteEnviadaEsocial(empresa, 0, compet, cpf);
    escritor.Aplicar();
  }
}

void TnMoxDPExclusaoESocialTransacao::LimparMarcasEnviadas() {
  // Each transaction has its data in one of the two joined tables, and COALESCE brings both into
  // the same columns. A missing INDAPURACAO, which includes each S-1210, reads as 1 (monthly).
  // DISTINCT makes two transactions of the same event, worker and period clear the marks once.
  // Only the transactions asked for are covered; Executar clears the marks of the dependents
  // itself.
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
      // The left joins give nulls for a transaction with no data row. Without a CPF and a
      // competence there is nothing to look up, so it is skipped and still gets withdrawn.
      if (ds->FieldByName("CPFFUNC")->IsNull() || ds->FieldByName("COMPET")->IsNull()) continue;
      LimparMarcasTrabalhador(ds->FieldByName("EVENTO")->AsString(), ds->FieldByName("CODIGOEMPRESA")->AsInteger(),
                              ds->FieldByName("CPFFUNC")->AsString(),
                              pl::DateOf(ds->FieldByName("COMPET")->AsDateTime()),
                              ds->FieldByName("INDAPURACAO")->AsInteger());
    }
    // The save point covers the whole loop: it is released only after the last worker, and an
    // error at any worker undoes the marks cleared for all the earlier ones too.
    sp.Liberar();
  } catch (const std::exception& e) {
    sp.Desfazer();
    MsgTree(0, std::string("Ocorreu erro: ") + e.what());
  }
  MsgTree(5, "Atualizado campos para gerar novamente eventos S-1200 e S-1210 ");
}

void TnMoxDPExclusaoESocialTransacao::Reagendar(pl::TnClientDataSet& lotes) {
  // Rescheduling is also an inner step: an error undoes the batches rescheduled so far, shows a
  // message and lets the withdrawals stand. The batch list has to be opened by the caller before
  // the UPDATE, since the filter that selects it stops matching afterwards.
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

namespace {

// The text of the first element of that local name in the document ("" when none).
std::string TextoDe(const pl::TnXMLDocument& doc, std::string_view nome) {
  // Matches on the local name, so the namespace of the event's layout version does not matter. An
  // absent element and an empty one both give "", which callers treat as nothing to match.
  const pl::TnXMLNode n = doc.DocumentElement().FindElement(nome);
  return n.IsNull() ? std::string() : pl::Trim(n.Text());
}

// The three events here that carry the payslips (dmDev) an S-1210 refers to. Only these can leave
// a pending payment without its origin.
bool EhRemuneracaoOuDesligamento(const std::string& evento) {
  return evento == "S-1200" || evento == "S-2299" || evento == "S-2399";
}

}  // namespace

// Three passes, whose order matters. Admissions come first, then reopenings and rubrics, then
// payments: the last pass must see the remunerations and terminations that the earlier ones added,
// since their payments have to leave too. Nothing is written here; the result holds only the
// additions, as the transactions asked for are withdrawn through FiltroComum.
std::vector<TnMoxDPExclusaoESocialTransacao::TDependente> TnMoxDPExclusaoESocialTransacao::Dependentes() {
  const int empresa = Empresa();
  std::vector<TDependente> r;
  // Codes already leaving: those asked for, plus each one added. A code enters once, so the passes
  // that walk the growing list below come to an end.
  std::set<std::int64_t> tomados;
  // Work list of the passes: it starts with the transactions asked for and receives each dependent
  // as it is found. The returned vector receives only the dependents.
  std::vector<std::pair<std::int64_t, std::string>> retirados;  // asked for and found, in order
  {
    auto ds = pl::ExecutarSQL(
        "SELECT ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO, ESOCIALTRANSACAO.EVENTO FROM "
        "ESOCIALTRANSACAO WHERE " +
        FiltroComum() + " ORDER BY 1");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      tomados.insert(ds->Fields(0)->AsLargeInt());
      retirados.emplace_back(ds->Fields(0)->AsLargeInt(), pl::Trim(ds->Fields(1)->AsString()));
    }
  }
  // The first reason found is the one reported. An S-1200 that depends on both a withdrawn
  // admission and a withdrawn rubric is listed once, with the text about the admission.
  auto acrescentar = [&](std::int64_t codigo, const std::string& evento, const std::string& texto) {
    if (!tomados.insert(codigo).second) return;
    r.push_back({codigo, evento, texto});
    retirados.emplace_back(codigo, evento);
  };
  const std::string naoEnviados = StatusNaoEnviados();
  // The contract of a withdrawn admission: its own pending events, and the
  // pending remunerations of its CPF that declare its registration number.
  const std::size_t pedidos = retirados.size();
  // Stops at the number of transactions asked for, although the list grows inside the loop: this
  // pass never adds an admission, so the new entries would have nothing to give it.
  for (std::size_t i = 0; i < pedidos; ++i) {
    // Copies the entry on purpose. acrescentar appends to the same vector, which may reallocate,
    // and a reference into it would be left dangling while its values are still used in the
    // messages.
    const auto [admissao, evento] = retirados[i];
    if (evento != "S-2200" && evento != "S-2300") continue;
    auto d = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR FROM " + pl::PegarTabelaeSocialDados(evento) +
                                 " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                             pl::VarArrayOf({empresa, static_cast<long long>(admissao)}));
    // Without a contract on the admission's data row there is no key to search by, so no dependent
    // is sought for it.
    if (d->IsEmpty() || d->Fields(0)->IsNull()) continue;
    const int contrato = d->Fields(0)->AsInteger();
    const std::string quem = std::to_string(empresa) + "/" + std::to_string(contrato);
    const std::string motivo =
        ", ainda não enviada, é do contrato " + quem + ", cuja admissão (" + evento + ", transação " +
        std::to_string(admissao) +
        ") foi retirada: retirada também (o eSocial a recusaria sem a admissão), para ser "
        "gerada de novo depois dela.";
    // The events to search come from the platform's list of those keyed by CODIGOFUNCCONTR, and
    // each has its own data table, hence one query per event.
    for (const std::string& ev : pl::PegarEventosCampoChavePrimaria("CODIGOFUNCCONTR")) {
      // Admissions, the preliminary registration (S-2190) and exclusions (S-3000) are not taken as
      // dependents of an admission. They are withdrawn only when asked for or when another rule
      // reaches them.
      if (ev == "S-2190" || ev == "S-2200" || ev == "S-2300" || ev == "S-3000") continue;
      auto ds = pl::ExecutarSQL(
          "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN " + pl::PegarTabelaeSocialDados(ev) +
              " D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
              "T.CODIGOESOCIALTRANSACAO "
              "WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = :EV AND D.CODIGOFUNCCONTR = :K AND T.STATUS IN " +
              naoEnviados + " ORDER BY 1",
          pl::VarArrayOf({empresa, ev, contrato}));
      for (ds->First(); !ds->Eof(); ds->Next())
        acrescentar(ds->Fields(0)->AsLargeInt(), ev,
                    "Transação " + ds->Fields(0)->AsString() + " (" + ev + ")" + motivo);
    }
    // The S-1200 is found by CPF, not by contract, so the registration number in the stored
    // documents is what ties it to this admission. Without the admission's XML, its CPF or its
    // number, this second search is skipped; the events keyed by contract were already added
    // above.
    const auto xml = XMLDaTransacao(empresa, admissao);
    if (xml == nullptr) continue;
    const std::string cpf = TextoDe(*xml, "cpfTrab"), matricula = TextoDe(*xml, "matricula");
    if (cpf.empty() || matricula.empty()) continue;
    auto ds = pl::ExecutarSQL(
        "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET, COALESCE(D.INDAPURACAO, 1) FROM ESOCIALTRANSACAO T JOIN "
        "ESOCIALDADOSS1200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = "
        "T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1200' AND D.CPFFUNC = :CPF "
        "AND "
        "T.STATUS IN " +
            naoEnviados + " ORDER BY 1",
        pl::VarArrayOf({empresa, cpf}));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      const std::int64_t s1200 = ds->Fields(0)->AsLargeInt();
      const auto rx = XMLDaTransacao(empresa, s1200);
      if (rx == nullptr) continue;
      bool declara = false;
      // One S-1200 covers all the contracts of a CPF, so any matching number is enough. If the
      // admission of number 77 is withdrawn, an S-1200 declaring 12 and 77 leaves whole, while one
      // declaring only 12 stays.
      for (const pl::TnXMLNode& m : rx->DocumentElement().SelectNodes("//*[local-name()=\"matricula\"]"))
        declara = declara || pl::Trim(m.Text()) == matricula;
      if (!declara) continue;
      // The annual apuração (2) is shown as a year, such as 2024, and the others as a month, such
      // as 05/2024. A null competence leaves the period out of the message.
      const std::string periodo =
          ds->Fields(1)->IsNull() ? std::string()
                                  : pl::FormatDateTime(ds->Fields(2)->AsInteger() == 2 ? "yyyy" : "mm/yyyy",
                                                       ds->Fields(1)->AsDateTime());
      acrescentar(
          s1200, "S-1200",
          "Transação " + std::to_string(s1200) + " (S-1200" + (periodo.empty() ? "" : " de " + periodo) +
              ", CPF " + cpf + "), ainda não enviada, declara a matrícula " + matricula + " do contrato " +
              quem + ", cuja admissão (" + evento + ", transação " + std::to_string(admissao) +
              ") foi retirada: retirada também (o eSocial a recusaria sem a admissão), para ser gerada de "
              "novo depois dela.");
    }
  }
  // A withdrawn reopening (S-1298): the pending events of its period
  // recorded after it (its closing among them) would reach eSocial with the
  // period still closed. A withdrawn rubric (S-1010) that no other
  // declaration of the company stands for: the pending events recorded
  // after it that name it would name a rubric eSocial does not know.
  for (std::size_t i = 0; i < retirados.size(); ++i) {
    // Copied for the same reason as in the pass above. This loop does run over the growing list: a
    // later reopening of the same period, added here, is examined in its turn.
    const auto [origem, evento] = retirados[i];
    if (evento != "S-1298" && evento != "S-1010") continue;
    // A higher code is taken as recorded later. With a withdrawn origin 500, a pending 520 is
    // considered and a pending 480 is not. The LIKE keeps out rows that are not events, such as
    // the ENVIOLOTEEVENTOS batches.
    auto depois = pl::ExecutarSQL(
        "SELECT T.CODIGOESOCIALTRANSACAO, T.EVENTO FROM ESOCIALTRANSACAO T WHERE T.CODIGOEMPRESA = :E AND "
        "T.CODIGOESOCIALTRANSACAO > :C AND T.EVENTO LIKE 'S-%' AND T.STATUS IN " +
            naoEnviados + " ORDER BY 1",
        pl::VarArrayOf({empresa, static_cast<long long>(origem)}));
    if (evento == "S-1298") {
      const auto periodo = PeriodosDaReabertura(origem);
      if (!periodo) continue;
      const std::string texto = pl::FormatDateTime(periodo->second == 2 ? "yyyy" : "mm/yyyy", periodo->first);
      for (depois->First(); !depois->Eof(); depois->Next()) {
        const std::int64_t codigo = depois->Fields(0)->AsLargeInt();
        const std::string ev = pl::Trim(depois->Fields(1)->AsString());
        // Closings and reopenings are not among the events PeriodoDoEvento knows, and it would
        // return none for them, so their period comes from their own data table.
        const auto p =
            ev == "S-1299" || ev == "S-1298" ? PeriodosDaReabertura(codigo) : PeriodoDoEvento(codigo);
        // Both month and apuração must agree. A withdrawn monthly reopening of 12/2024 takes the
        // pending monthly events of December and leaves the annual S-1200 of the same competence.
        // Events without a period are left alone.
        if (!p || *p != *periodo) continue;
        acrescentar(codigo, ev,
                    "Transação " + std::to_string(codigo) + " (" + ev + " de " + texto +
                        "), ainda não enviada, foi gravada depois da reabertura (S-1298, transação " +
                        std::to_string(origem) +
                        ") retirada: retirada também (o eSocial a recusaria com o período fechado), para ser "
                        "gerada de novo depois de uma nova reabertura.");
      }
      continue;
    }
    // The same COALESCE as in RubricaDeclaradaPorOutra: the two must stay alike, or a rubric would
    // be looked up by a different key from the one it is declared with.
    auto d = pl::ExecutarSQL(
        "SELECT COALESCE(CODIGOEVENTO, CODIGOSERVICO) FROM ESOCIALDADOSS1010 WHERE CODIGOEMPRESA = :E AND "
        "CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({empresa, static_cast<long long>(origem)}));
    if (d->IsEmpty() || d->Fields(0)->IsNull()) continue;
    const std::string rubrica = d->Fields(0)->AsString();
    // Passing the codes already leaving keeps two withdrawn declarations of one rubric from
    // vouching for each other: if both 500 and 510 are withdrawn, neither counts and the rubric is
    // treated as undeclared.
    if (RubricaDeclaradaPorOutra(rubrica, tomados)) continue;
    for (depois->First(); !depois->Eof(); depois->Next()) {
      const std::int64_t codigo = depois->Fields(0)->AsLargeInt();
      const std::string ev = pl::Trim(depois->Fields(1)->AsString());
      // Tests the event type before NomeiaRubrica, which loads and parses the stored XML, so
      // documents of other event types are not opened.
      if (ev != "S-1200" && ev != "S-1202" && ev != "S-1207" && ev != "S-2299" && ev != "S-2399") continue;
      if (!NomeiaRubrica(codigo, rubrica)) continue;
      acrescentar(
          codigo, ev,
          "Transação " + std::to_string(codigo) + " (" + ev + "), ainda não enviada, usa a rubrica " +
              rubrica + ", cuja declaração (S-1010, transação " + std::to_string(origem) +
              ") foi retirada: retirada também (o eSocial a recusaria sem a rubrica), para ser gerada "
              "de novo depois de a rubrica ser declarada.");
    }
  }
  // The pending payments of a demonstrative of a withdrawn remuneration or
  // termination (the list grows as they are found).
  for (std::size_t i = 0; i < retirados.size(); ++i) {
    // Again a copy, as acrescentar may move the vector. The S-1210s added in this loop are visited
    // and skipped by the next test, so the growth stops there.
    const auto [origem, evento] = retirados[i];
    if (!EhRemuneracaoOuDesligamento(evento)) continue;
    const auto xml = XMLDaTransacao(empresa, origem);
    if (xml == nullptr) continue;
    const pl::TnXMLNode raiz = Evento(*xml);
    const bool desligamento = evento != "S-1200";
    const std::string cpf = TextoDe(*xml, "cpfTrab");
    // S-1200: its payslips under its perApur; a termination: its payslips,
    // paid as a termination (tpPgto 2 or 3).
    const std::string perRef = desligamento ? std::string() : pl::Trim(raiz.Node("ideEvento/perApur").Text());
    // The identifiers of the payslips this event holds. A set, because a payment is matched by
    // membership and repeated identifiers count once.
    std::set<std::string> demonstrativos;
    for (const pl::TnXMLNode& dm : raiz.SelectNodes(".//*[local-name()=\"dmDev\"]"))
      demonstrativos.insert(pl::Trim(dm.ChildNode("ideDmDev").Text()));
    // A payment can be matched only with a CPF, at least one payslip and, for an S-1200, its
    // perApur. Lacking one of them, no payment is withdrawn on account of this event.
    if (cpf.empty() || demonstrativos.empty() || (!desligamento && perRef.empty())) continue;
    auto pagamentos = pl::ExecutarSQL(
        "SELECT T.CODIGOESOCIALTRANSACAO, D.COMPET FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1210 D ON "
        "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
        "T.CODIGOEMPRESA = :E AND T.EVENTO = 'S-1210' AND D.CPFFUNC = :CPF AND T.STATUS IN " +
            naoEnviados + " ORDER BY 1",
        pl::VarArrayOf({empresa, cpf}));
    for (pagamentos->First(); !pagamentos->Eof(); pagamentos->Next()) {
      const std::int64_t s1210 = pagamentos->Fields(0)->AsLargeInt();
      // acrescentar would refuse a repeated code anyway; testing here saves loading and parsing
      // its XML.
      if (tomados.count(s1210) > 0) continue;
      const auto px = XMLDaTransacao(empresa, s1210);
      if (px == nullptr) continue;
      std::string pagos;
      for (const pl::TnXMLNode& p : Evento(*px).Node("ideBenef").ChildNodes("infoPgto")) {
        const std::string dm = pl::Trim(p.ChildNode("ideDmDev").Text());
        const std::string tipo = pl::Trim(p.ChildNode("tpPgto").Text());
        // The payslip identifier alone is not enough, since it may repeat from one month to
        // another. For an S-1200 of 2024-05 with payslip A1, a payment of A1 with perRef 2024-05
        // matches and one with perRef 2024-04 does not. For a termination the payment type takes
        // the place of perRef.
        const bool deste =
            desligamento ? (tipo == "2" || tipo == "3") : pl::Trim(p.ChildNode("perRef").Text()) == perRef;
        // Collects the matching payslips for the message. A single match withdraws the whole
        // S-1210, including what it pays of other payslips, because a transaction can only leave
        // entire.
        if (deste && demonstrativos.count(dm) > 0) pagos += (pagos.empty() ? "" : ", ") + dm;
      }
      if (pagos.empty()) continue;
      const std::string compet = pagamentos->Fields(1)->IsNull()
                                     ? std::string()
                                     : pl::FormatDateTime("mm/yyyy", pagamentos->Fields(1)->AsDateTime());
      acrescentar(s1210, "S-1210",
                  "Transação " + std::to_string(s1210) + " (S-1210" +
                      (compet.empty() ? "" : " de " + compet) + ", CPF " + cpf +
                      "), ainda não enviada, paga o(s) demonstrativo(s) " + pagos +
                      (desligamento ? " do desligamento (" + evento + ") retirado (transação "
                                    : " da remuneração (S-1200) retirada (transação ") +
                      std::to_string(origem) + "): retirada também, para ser gerada de novo com " +
                      (desligamento ? "o desligamento." : "a remuneração."));
    }
  }
  return r;
}

// Returns no period or exactly one. The month comes from the event's data table when it has COMPET
// and otherwise from the transaction's DATA; the event type then decides whether a closing counts
// it at all.
std::vector<std::pair<pl::TDateTime, int>> TnMoxDPExclusaoESocialTransacao::PeriodosDaTransacao(
    std::int64_t transacao) {
  static const std::set<std::string> periodicos = {"S-1200", "S-1202", "S-1207", "S-1210", "S-1250",
                                                   "S-1260", "S-1270", "S-1280", "S-1300"};
  auto t = pl::ExecutarSQL(
      "SELECT EVENTO, DATA FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf({Empresa(), static_cast<long long>(transacao)}));
  if (t->IsEmpty()) return {};
  const std::string evento = pl::Trim(t->Fields(0)->AsString());
  // The fallback month. Terminations always use it, since they are outside the set above and their
  // data table is not read here. A null date becomes 0, which gives no period unless COMPET
  // replaces it.
  pl::TDateTime compet = t->Fields(1)->IsNull() ? 0 : t->Fields(1)->AsDateTime();
  int ind = 1;
  // The event by which the period is judged. It differs from the transaction's own only for an
  // S-3000, where the excluded event takes its place.
  std::string de = evento;
  if (evento == "S-3000" || periodicos.count(evento) > 0) {
    const std::string tabela = pl::PegarTabelaeSocialDados(evento);
    // Not every data table has COMPET, so the schema is asked first; a table without it leaves the
    // month taken from DATA and the apuração at 1.
    if (pl::ColunaDoSchema(tabela, "COMPET")) {
      auto d = pl::ExecutarSQL(
          "SELECT * FROM " + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
          pl::VarArrayOf({Empresa(), static_cast<long long>(transacao)}));
      if (d->IsEmpty()) return {};
      if (pl::TField* f = d->FindField("COMPET"); f != nullptr && !f->IsNull()) compet = f->AsDateTime();
      if (pl::TField* f = d->FindField("INDAPURACAO"); f != nullptr && !f->IsNull()) ind = f->AsInteger();
      // An S-3000 that excludes an S-1200 of 03/2024 yields 03/2024 with its apuração, while one
      // that excludes an event outside the set, and not a termination, yields no period.
      if (pl::TField* f = d->FindField("EVENTOEXCLUIDO"); f != nullptr && !f->IsNull())
        de = pl::Trim(f->AsString());
    }
  }
  // A termination is a remuneration of its month; an exclusion is of the excluded event's period.
  if (compet == 0 || (periodicos.count(de) == 0 && de != "S-2299" && de != "S-2399")) return {};
  // Payments belong to the monthly closing only, whatever apuração the data row holds. This also
  // applies to an S-3000 that excludes an S-1210.
  if (de == "S-1210") ind = 1;
  // Reduced to the first day of the month, so 17/05/2024 becomes 01/05/2024. Callers compare and
  // deduplicate these pairs by equality, and a stray day would make one period look like two.
  return {{pl::DateOf(pl::StartOfTheMonth(compet)), ind}};
}

std::optional<std::pair<pl::TDateTime, int>> TnMoxDPExclusaoESocialTransacao::PeriodosDaReabertura(
    std::int64_t transacao) {
  auto t = pl::ExecutarSQL(
      "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf({Empresa(), static_cast<long long>(transacao)}));
  if (t->IsEmpty()) return std::nullopt;
  const std::string evento = pl::Trim(t->Fields(0)->AsString());
  // Only a reopening or a closing has a period here; the caller gets none for any other event, for
  // an unknown code and for a data row without a competence.
  if (evento != "S-1298" && evento != "S-1299") return std::nullopt;
  auto d =
      pl::ExecutarSQL("SELECT COMPET, COALESCE(INDAPURACAO, 1) FROM " + pl::PegarTabelaeSocialDados(evento) +
                          " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
                      pl::VarArrayOf({Empresa(), static_cast<long long>(transacao)}));
  if (d->IsEmpty() || d->Fields(0)->IsNull()) return std::nullopt;
  // Built in the same form as in PeriodosDaTransacao, first day of the month plus apuração,
  // because Dependentes compares the two with each other.
  return std::make_pair(pl::DateOf(pl::StartOfTheMonth(d->Fields(0)->AsDateTime())),
                        d->Fields(1)->AsInteger());
}

std::optional<std::pair<pl::TDateTime, int>> TnMoxDPExclusaoESocialTransacao::PeriodoDoEvento(
    std::int64_t transacao) {
  const auto periodos = PeriodosDaTransacao(transacao);
  if (periodos.empty()) return std::nullopt;
  auto t = pl::ExecutarSQL(
      "SELECT EVENTO FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf({Empresa(), static_cast<long long>(transacao)}));
  const std::string evento = t->IsEmpty() ? std::string() : pl::Trim(t->Fields(0)->AsString());
  // PeriodosDaTransacao gives each termination a period, but one without verbasResc declares no
  // pay and does not need the period open. A termination whose XML is missing or unreadable is
  // treated the same way, and so stays pending when a reopening is withdrawn.
  if (evento == "S-2299" || evento == "S-2399") {
    const auto xml = XMLDaTransacao(Empresa(), transacao);
    if (xml == nullptr || xml->DocumentElement().FindElement("verbasResc").IsNull()) return std::nullopt;
  }
  return periodos.front();
}

bool TnMoxDPExclusaoESocialTransacao::RubricaDeclaradaPorOutra(const std::string& rubrica,
                                                               const std::set<std::int64_t>& retiradas) {
  // A declaration counts if its OPERACAO is not 3 (null reads as 1) and its status is neither a
  // discarded nor a rejected one. Pending ones count too, since they will still reach eSocial,
  // unless they are among those being withdrawn, which the loop below filters out.
  auto ds = pl::ExecutarSQL(
      "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS1010 D ON D.CODIGOEMPRESA = "
      "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = :E "
      "AND "
      "T.EVENTO = 'S-1010' AND COALESCE(D.CODIGOEVENTO, D.CODIGOSERVICO) = :R AND COALESCE(T.OPERACAO, 1) <> "
      "3 "
      "AND T.STATUS NOT IN " +
          StEnum::ValorParaSQL(pl::StatusDescartados()) + " AND T.STATUS NOT IN " +
          StEnum::ValorParaSQL({St::nstRejeitada, St::nstRejeitadaDuplicidade, St::nstRejeitadaIntervencao}),
      pl::VarArrayOf({Empresa(), pl::StrToIntDef(rubrica, 0)}));
  for (ds->First(); !ds->Eof(); ds->Next())
    if (!retiradas.count(ds->Fields(0)->AsLargeInt())) return true;
  return false;
}

bool TnMoxDPExclusaoESocialTransacao::NomeiaRubrica(std::int64_t transacao, const std::string& rubrica) {
  const auto xml = XMLDaTransacao(Empresa(), transacao);
  if (xml == nullptr) return false;
  const std::string tabela = std::to_string(Empresa());
  for (const pl::TnXMLNode& c : xml->DocumentElement().SelectNodes("//*[local-name()=\"codRubr\"]")) {
    // Leading zeros are dropped because the code is compared with a number read as text: "0012"
    // becomes "12". The last character is kept, so "000" becomes "0" and not an empty string.
    std::string codigo = pl::Trim(c.Text());
    while (codigo.size() > 1 && codigo.front() == '0') codigo.erase(codigo.begin());
    if (codigo != rubrica) continue;
    // The same code may exist in another rubric table, so the ideTabRubr beside it must be the
    // company's code. For company 7, a line with ideTabRubr 7 matches, and one naming another
    // table does not.
    const pl::TnXMLNode pai = c.Parent();
    if (pai.IsNull() || pl::Trim(pai.ChildNode("ideTabRubr").Text()) == tabela) return true;
  }
  return false;
}

void TnMoxDPExclusaoESocialTransacao::RecusarProcessadas() const {
  // Works on the codes as typed, without FiltroComum, which would drop the very rows to be
  // refused. With no codes given nothing is refused, and the filter alone keeps sent transactions
  // out of the run.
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
    // Raised before Executar opens its transaction, so a single transaction awaiting its return
    // stops the whole selection with nothing changed. This check comes first: if there are also
    // processed ones, the user is told of them on the next attempt.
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
  // Appends with a comma between items. Each transaction goes into the full list and into exactly
  // one of the three groups, and the groups decide which advice the message gives.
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
  // Chooses how the first sentence ends. With only worker events, say 110 (S-1200), the advice
  // follows directly. With 110 (S-1200) and 120 (S-1299), the worker events are named apart and
  // the closing gets its own sentence. With no worker event it just ends in a full stop before the
  // sentences below.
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
        ", nenhuma tela deste sistema grava o S-3000: a exclusão do funcionário recusa o contrato "
        "enquanto ele tiver um evento assim processado; retifique-o ou exclua-o pelo portal do eSocial.";
  texto +=
      " Para corrigir os valores de um evento processado, retifique-o (TnMoxDPRetificacaoESocialTransacao). "
      "Nada foi excluído.";
  throw pl::EnParam("pCodigoeSocialTransacao", texto);
}

void TnMoxDPExclusaoESocialTransacao::Executar() {
  TnDMDovodOroza::Executar();
  // Cleared first, so a refusal or a declined confirmation leaves 0 and not the count of an
  // earlier run.
  SetControlValues("pQtdRegistrosAlterados", "0");
  RecusarProcessadas();
  // An instance whose name contains AreaTrabalho runs without asking. For the others the dialog
  // returns the position of the button: 0 is "Sim", and anything else leaves before a transaction
  // is opened.
  if (Name.find("AreaTrabalho") == std::string::npos &&
      pl::nMessageDlg("Confirmar exclusão das transações?\r\nApós concluído o processo, não será possível revertê-lo.",
                      pl::mtConfirmation, {"Sim", "Não"}) != 0)
    return;
  // From here on an exception does not reach the caller: it becomes a message in the tree and a
  // count of 0. The refusals above stay outside and do reach it.
  try {
    pl::TTransacao t;
    pl::TomarFechamentoseSocialRenovados();  // what an earlier run left untold
    // Must run before any status changes: it selects both the transactions asked for and their
    // dependents by their not-sent status.
    const auto dependentes = Dependentes();
    // The periods of everything withdrawn, read before the update.
    std::vector<std::pair<pl::TDateTime, int>> periodos;
    // Keeps each period once, so that a closing is renewed a single time however many events of
    // its month were withdrawn. The search is linear, as there are few distinct periods.
    auto guardarPeriodos = [&](std::int64_t codigo) {
      for (const auto& p : PeriodosDaTransacao(codigo))
        if (std::find(periodos.begin(), periodos.end(), p) == periodos.end()) periodos.push_back(p);
    };
    {
      auto ds = pl::ExecutarSQL(
          "SELECT ESOCIALTRANSACAO.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO WHERE " + FiltroComum());
      for (ds->First(); !ds->Eof(); ds->Next()) guardarPeriodos(ds->Fields(0)->AsLargeInt());
    }
    for (const TDependente& d : dependentes) guardarPeriodos(d.Transacao);
    // Has to come before the UPDATE, since it selects through FiltroComum. Its own errors are
    // handled inside, so a failure to clear the marks does not stop the withdrawal.
    LimparMarcasEnviadas();
    // The batches asked for directly, selected while their status still matches the filter. They
    // are rescheduled further down, after their own rows have been set to 13.
    auto lotes = pl::ExecutarSQL("   SELECT DISTINCT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO "
                                 "WHERE EVENTO IN ('ENVIOLOTEEVENTOS') AND " +
                                 FiltroComum());
    // Withdraws the transactions asked for with the same filter the lists above were read by. The
    // count of changed rows starts here and the dependents add to it.
    std::int64_t alterados =
        pl::ExecutarSQLDireto(" UPDATE ESOCIALTRANSACAO SET  STATUS = 13  WHERE " + FiltroComum());
    for (const TDependente& dep : dependentes) {
      // LimparMarcasEnviadas covers only the transactions asked for, so a dependent S-1200 or
      // S-1210 has its marks cleared here. There is no save point around this one: an error goes
      // to the outer handler and ends the run.
      if (dep.Evento == "S-1200" || dep.Evento == "S-1210") {
        auto d =
            pl::ExecutarSQL("SELECT D.CPFFUNC, D.COMPET" +
                                std::string(dep.Evento == "S-1200" ? ", COALESCE(D.INDAPURACAO, 1)" : ", 1") +
                                " FROM " + pl::PegarTabelaeSocialDados(dep.Evento) +
                                " D WHERE D.CODIGOEMPRESA = :E AND D.CODIGOESOCIALTRANSACAO = :C",
                            pl::VarArrayOf({Empresa(), static_cast<long long>(dep.Transacao)}));
        if (!d->IsEmpty() && !d->Fields(1)->IsNull())
          LimparMarcasTrabalhador(dep.Evento, Empresa(), d->Fields(0)->AsString(),
                                  pl::DateOf(d->Fields(1)->AsDateTime()), d->Fields(2)->AsInteger());
      }
      // Tests the status again, so a dependent that is no longer in a not-sent status by now is
      // left as it is and adds 0 to the count.
      alterados += pl::ExecutarSQLDireto(
          "UPDATE ESOCIALTRANSACAO SET STATUS = 13 WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C "
          "AND "
          "STATUS IN " +
              StatusNaoEnviados(),
          pl::VarArrayOf({Empresa(), static_cast<long long>(dep.Transacao)}));
      MsgTree(5, dep.Texto);
    }
    // A pending closing of a period that lost events declares what is left.
    for (const auto& [compet, ind] : periodos) pl::RenovarFechamentoPendenteeSocial(Empresa(), compet, ind);
    // The list was emptied at the start of the run, so the messages taken here are about closings
    // renewed by this run only.
    for (const std::string& m : pl::TomarFechamentoseSocialRenovados()) MsgTree(5, m);
    // Comes after all the status changes and the closings, so the batches are rescheduled with the
    // withdrawn events already at 13.
    Reagendar(*lotes);
    lotes.reset();
    SetControlValues("pQtdRegistrosAlterados", std::to_string(alterados));
    MsgTree(5, "Processo concluído. Quantidade de Registros Alterados: " + std::to_string(alterados));
    pl::AtualizarDM("TnMoxDCeSocialTransacao", "", Empresa());
    // The commit is the last step: an exception in anything above that is not held by a save point
    // skips it, which is why the handler can put the count back to 0.
    t.Commit();
  } catch (const std::exception& e) {
    SetControlValues("pQtdRegistrosAlterados", "0");
    MsgTree(0, std::string("Ocorreu um erro ao excluir as transações: ") + e.what());
  }
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDPExclusaoESocialTransacao);

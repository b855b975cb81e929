/*
 * Brings the eSocial transactions of a group of workers back in line with the payroll and returns
 * Portuguese notices of what was done or is left to do. CpfsDoPeriodo finds the workers through
 * the period's own rows, so its list has to be taken while those rows exist;
 * AcertarEventosDeResultadosRetirados compares with the payroll as it stands, so it runs after the
 * results are gone. The second walks each worker's payment and remuneration keys, acts by the
 * status of the event in force, and collects the months that changed. Those months then decide
 * which closings are looked at, so that pass comes last.
 */
#include "staffdesk/esocial/EventosDeResultadosRetirados.h"

#include <exception>
#include <map>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"

namespace staffdesk {

namespace {

using S = pl::TneSocialStatusTransacao;

// A refused event counts as never sent: eSocial keeps nothing of it, so it can be withdrawn or
// replaced here with no S-3000.
bool NuncaEnviado(S s) {
  return s == S::nstAgendada || s == S::nstSobDemanda || s == S::nstRejeitada || s == S::nstPendenteCadastros;
}

// Statuses that are neither this nor NuncaEnviado fall to the branches that ask for the return to
// be processed first.
bool Processado(S s) { return s == S::nstProcessado || s == S::nstProcessadoAdvertencia; }

// Changes the status alone and keeps the row. The UPDATE doesn't look at the present status, so a
// caller must have tested NuncaEnviado before, as both calls below do.
void Retirar(int empresa, std::int64_t transacao) {
  pl::ExecutarSQLDireto(
      "UPDATE ESOCIALTRANSACAO SET STATUS = :S WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
      pl::VarArrayOf(
          {static_cast<int>(S::nstExcluidaNaoProcessada), empresa, static_cast<long long>(transacao)}));
}

}  // namespace

// Selects distinct CPFs, not contracts, because the events are looked up by CPF: two contracts of
// one worker in the period give one entry.
std::vector<std::string> CpfsDoPeriodo(int empresa, int periodo, const std::string& contratos) {
  auto ds = pl::ExecutarSQL(
      "SELECT DISTINCT FP.CPFFUNC FROM FUNCPERCALCULO F JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = "
      "F.CODIGOEMPRESA "
      "AND FC.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
      "FC.CODIGOFUNCPESSOA "
      "WHERE F.CODIGOEMPRESA = :E AND F.CODIGOPERCALCULO = :P" +
          pl::FilterInterval("F.CODIGOFUNCCONTR", contratos) + " ORDER BY 1",
      pl::VarArrayOf({empresa, periodo}));
  std::vector<std::string> r;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (const std::string c = pl::Trim(ds->Fields(0)->AsString()); !c.empty()) r.push_back(c);
  return r;
}

std::vector<std::string> AcertarEventosDeResultadosRetirados(int empresa,
                                                             const std::vector<std::string>& cpfs,
                                                             pl::TDateTime compet, int indApuracao,
                                                             const std::vector<pl::TDateTime>& pagamentos) {
  std::vector<std::string> r;
  // What identifies an event besides company and CPF. Ind is 0 for an S-1210, which has no
  // apuração; for an S-1200 it is 1 (monthly) or 2 (yearly).
  struct TChave {
    const char* Evento;
    pl::TDateTime Mes;
    int Ind;
  };
  // The payments first: eSocial takes a remuneration's exclusion only once
  // no payment in force names a payslip of it.
  std::vector<TChave> chaves;
  std::set<pl::TDateTime> meses;
  // Payments on the 5th and the 20th of one month both become its first day, and only the first
  // insertion adds a key; unset dates (0) are skipped.
  for (pl::TDateTime p : pagamentos)
    if (p > 0 && meses.insert(pl::DateOf(pl::StartOfTheMonth(p))).second)
      chaves.push_back({"S-1210", pl::DateOf(pl::StartOfTheMonth(p)), 0});
  chaves.push_back({"S-1200", pl::DateOf(pl::StartOfTheMonth(compet)), indApuracao});
  // The competences (and apurações) whose events changed: their closings.
  std::set<std::pair<pl::TDateTime, int>> mudaram;
  // The processed events of each month its generation excludes (S-3000).
  std::map<pl::TDateTime, std::set<std::int64_t>> excluidos;
  for (const std::string& cpf : cpfs) {
    for (const TChave& k : chaves) {
      const pl::TnEventoTrabalhadorAtual a =
          pl::ConferirEventoTrabalhador(empresa, k.Evento, cpf, k.Mes, k.Ind);
      // Nothing in force, or nothing different: no notice, and the month isn't marked, so this key
      // alone never touches a closing.
      if (a.Vigente == 0 || !a.Muda) continue;
      const std::string nome = std::string("O evento ") + k.Evento + " do CPF " + cpf + " de " +
                               pl::FormatDateTime(k.Ind == 2 ? "yyyy" : "mm/yyyy", k.Mes) + " (transação " +
                               std::to_string(a.Vigente) + ")";
      // A payment counts for the monthly closing, so Ind 0 becomes 1: May's pay paid in June can
      // mark both {May, 1} and {June, 1}. Marking comes before the status is examined, so events
      // that are only named here still bring their closing in.
      mudaram.insert({k.Mes, k.Ind == 2 ? 2 : 1});
      if (NuncaEnviado(a.Status)) {
        if (a.Vazio) {
          Retirar(empresa, a.Vigente);
          r.push_back(nome +
                      ", ainda não enviado, declarava os resultados excluídos e não declara mais nada: "
                      "retirado (situação Excluída Não Processada).");
          continue;
        }
        // A failure becomes a notice, so one event that can't be built doesn't stop the other
        // workers; its month is already marked.
        try {
          std::int64_t substituida = 0;
          const std::int64_t novo =
              pl::GravarNovamenteEventoTrabalhador(empresa, k.Evento, cpf, k.Mes, k.Ind, substituida);
          r.push_back(nome +
                      ", ainda não enviado, declarava os resultados excluídos: gravado de novo com o que " +
                      "resta (transação " + std::to_string(novo) + ").");
        } catch (const std::exception& e) {
          r.push_back(nome + " declara os resultados excluídos e não pôde ser gravado de novo: " + e.what());
        }
        continue;
      }
      // The generation of the key mends it; a processed one whose payroll
      // rows stay (some of its events excluded) is taken by it again.
      const std::string mes = pl::FormatDateTime("mm/yyyy", k.Mes);
      // The printed command keeps pCompet as month and year even where the sentence shows the year
      // alone: with Ind 2 and December 2025 it reads "o S-1200 de 2025", pCompet=12/2025 and code
      // 12002.
      const std::string gerar =
          std::string("o ") + k.Evento + " de " + pl::FormatDateTime(k.Ind == 2 ? "yyyy" : "mm/yyyy", k.Mes) +
          " (TnMoxDPeSocialGerarEventosIniciaisPeriodicos pCodigoEmpresa=" + std::to_string(empresa) +
          " pCompet=" + mes + " pEventoInicialPeriodico=" +
          (k.Ind == 2   ? "12002"
           : k.Ind == 1 ? "12001"
                        : "1210") +
          ")";
      if (Processado(a.Status)) {
        // Only events with nothing left to declare go in; a rectified one still declares its
        // worker. The closing pass hands this set to ContratosEmVigorSemMovimento.
        if (a.Vazio) excluidos[k.Mes].insert(a.Vigente);
        if (!a.Vazio) {
          if (k.Ind == 0)
            pl::TnMoxeSocialGravarEventoS1210::DesmarcarPagamentos(empresa, cpf, k.Mes);
          else
            pl::TnMoxeSocialGravarEventoS1200::DesmarcarApuracao(empresa, cpf, k.Mes, k.Ind);
        }
        r.push_back(nome + " foi processado pelo eSocial e declara os resultados excluídos: gere " + gerar +
                    ", que o " + (a.Vazio ? "exclui (S-3000)" : "retifica") +
                    "; com o período fechado no eSocial, a geração o reabre antes (S-1298) e o fecha de novo "
                    "depois.");
      } else {
        // Nothing is written for these: until the return is processed, it isn't known whether
        // eSocial accepted the event.
        r.push_back(nome +
                    " foi enviado ao eSocial com os resultados excluídos e aguarda o retorno: processe o " +
                    "retorno e gere " + gerar + ".");
      }
    }
  }
  // One pass for each month and apuração, however many workers changed in it, so ten changed
  // events of one month give at most one closing notice.
  for (const auto& [mes, ind] : mudaram) {
    const std::int64_t fechamento =
        pl::TnMoxeSocialGravarEventoS1299::PegarFechamentoVigente(empresa, mes, ind);
    if (fechamento == 0) continue;
    auto st = pl::ExecutarSQL(
        "SELECT STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        pl::VarArrayOf({empresa, static_cast<long long>(fechamento)}));
    if (st->IsEmpty()) continue;
    const auto s = static_cast<S>(st->Fields(0)->AsInteger());
    const std::string nome = "O fechamento S-1299 de " +
                             pl::FormatDateTime(ind == 2 ? "yyyy" : "mm/yyyy", mes) + " (transação " +
                             std::to_string(fechamento) + ")";
    if (NuncaEnviado(s)) {
      // Unlike the workers' events, the closing isn't recorded again at once, as it must follow
      // the events still to be generated.
      Retirar(empresa, fechamento);
      r.push_back(nome +
                  ", ainda não enviado, fecharia a competência com os eventos acima: retirado; gere o "
                  "fechamento de novo depois deles.");
    } else if (Processado(s)) {
      // Nothing left declared with contracts in force: no month without
      // movement, it stays open awaiting its calculation.
      std::string motivo;
      // Asked for monthly closings only; a yearly one keeps motivo empty and gets the notice that
      // it is closed again.
      if (ind == 1)
        motivo =
            pl::TnMoxeSocialGravarEventoS1299::ContratosEmVigorSemMovimento(empresa, mes, excluidos[mes]);
      // The reason continues the sentence, so its first letter is lowered; the test for empty also
      // keeps substr(1) within range.
      if (!motivo.empty())
        r.push_back(
            nome +
            " foi processado pelo eSocial: a geração dos eventos acima reabre a competência antes deles "
            "(S-1298) e a deixa aberta, à espera do cálculo dela; sem eles, " +
            pl::LowerCase(motivo.substr(0, 1)) + motivo.substr(1));
      else
        r.push_back(
            nome +
            " foi processado pelo eSocial: a geração dos eventos acima reabre a competência antes deles "
            "(S-1298) e a fecha de novo depois.");
    } else {
      r.push_back(nome +
                  " foi enviado ao eSocial e aguarda o retorno: processe o retorno antes de gerar os eventos "
                  "acima (o eSocial recusa um evento periódico depois do fechamento).");
    }
  }
  // Empty when no event in force changed, since the closings are reached only through the marked
  // months.
  return r;
}

}  // namespace staffdesk

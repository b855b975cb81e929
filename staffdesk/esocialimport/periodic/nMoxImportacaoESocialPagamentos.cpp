/*
 * Stages a worker's payments of one month together with the groups of the income-tax complement.
 * The table descriptions at the top pair each group's columns with its key, and PersistirDados
 * turns the record's lists into rows in exactly that column order. Payments are compared with the
 * staged ones here, because a later file may replace them only by processing time, while the group
 * rows are left to TnGravacaoImportacao::Tabela. Statements are only gathered until Executar, so a
 * refusal on the way writes nothing. Payments with TpPgto 1, 2 or 3 also need their payslip or
 * termination staged beforehand.
 */
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialPagamentos.h"

#include <map>
#include <set>

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

namespace staffdesk {

namespace {

using P = TnMoxImportacaoESocialPagamentos;
using Linha = TLinhaImportacao;

// The leading columns shared by the tables built with Com; H supplies their values in this same
// order, so the two change together. It has to stay above those tables, since objects of one
// source file are initialized in the order they are defined.
const std::vector<std::string> kH{"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "NRINSC", "PERAPUR", "DTLAUDO"};
// Puts the shared columns before a table's own: kCr gets 6 + 4 = 10 columns, with TPCR at index 6.
std::vector<std::string> Com(std::vector<std::string> mais) {
  std::vector<std::string> r = kH;
  r.insert(r.end(), mais.begin(), mais.end());
  return r;
}
// The counterpart of Com for values: `mais` must list a row's own values in the order given to Com
// for its table.
Linha H(const P::TCabecalho& c, Linha mais) {
  Linha r{c.CodigoEmpresa, c.IdEvento, c.CPFTrab, c.NrInsc, c.PerApur, c.DtLaudo};
  r.insert(r.end(), mais.begin(), mais.end());
  return r;
}

// IDEVENTO and NRINSC are written but stay out of the key, so a later event with another id
// updates the same row. VLRDEDDEP is out as well: two rows of one file that differ only in the
// amount count as duplicates and fail the record.
const TTabelaFilhaImportacao kCr{"IMPXMLPAGAMENTOSCR", Com({"TPCR", "TPREND", "CPFDEP", "VLRDEDDEP"}),
                                 {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPCR", "TPREND", "CPFDEP"}};
// The process type and number, the dependant, INDAPURACAO and INDTPDEDUCAO all take part in the
// key, so one tax code can hold several deductions of the same process.
const TTabelaFilhaImportacao kDedSusp{
    "IMPXMLPAGAMENTOSDEDSUSP",
    Com({"TPCR", "TPPROCRET", "NRPROCRET", "INDAPURACAO", "INDTPDEDUCAO", "VLRDEDSUSP", "CNPJENTIDPC", "VLRPATROCFUNP",
         "CPFDEP", "VLRDEPENSUSP"}),
    {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPCR", "TPPROCRET", "NRPROCRET", "CPFDEP", "INDAPURACAO",
     "INDTPDEDUCAO"}};
// Built without Com because this table has neither NRINSC nor DTLAUDO. The key ends at the period,
// which leaves one row per worker and month.
const TTabelaFilhaImportacao kPerAnt{"IMPXMLPAGAMENTOSPERANT",
                                     {"CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "PERAPUR", "PERREFAJUSTE", "NRREC1210ORIG"},
                                     {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR"}};
const TTabelaFilhaImportacao kDep{"IMPXMLPAGAMENTOSDEP", Com({"CPFDEP", "DTNASCTO", "NOME", "DEPIRRF", "TPDEP", "DESCRDEP"}),
                                  {"CODIGOEMPRESA", "CPFTRAB", "DTLAUDO", "PERAPUR", "CPFDEP"}};
// NRINSC is the employer's, from the shared columns, and NRINSCPREST the provider's; both are in
// the key, so reimbursements of two providers stay apart.
const TTabelaFilhaImportacao kDetReembTit{
    "IMPXMLPAGAMENTOSDETREEMBTIT", Com({"TPINSC", "NRINSCPREST", "VLRREEMB", "VLRREEMBANT"}),
    {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPINSC", "NRINSC", "NRINSCPREST"}};
// Same columns as kCr but a table of its own, so an equal tax code and dependant may appear in
// both without clashing.
const TTabelaFilhaImportacao kPenalim{"IMPXMLPAGAMENTOSPENALIM", Com({"TPCR", "TPREND", "CPFDEP", "VLRDEDDEP"}),
                                      {"CODIGOEMPRESA", "PERAPUR", "CPFTRAB", "DTLAUDO", "TPCR", "TPREND", "CPFDEP"}};
const TTabelaFilhaImportacao kPlanSaude{
    "IMPXMLPAGAMENTOSPLANSAUDE", Com({"CNPJOPER", "REGANS", "VLRSAUDETIT", "CPFDEP", "VLRSAUDEDEP"}),
    {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "CNPJOPER", "CPFDEP"}};
const TTabelaFilhaImportacao kPrevidCompl{
    "IMPXMLPAGAMENTOSPREVIDCOMPL",
    Com({"TPCR", "TPPREV", "CNPJENTIDPC", "VLRDEDPC", "VLRPATROCFUNP", "VLRDEDPC13", "VLRPATROCFUNP13"}),
    {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPCR", "TPPREV", "CNPJENTIDPC"}};
const TTabelaFilhaImportacao kProcRet{"IMPXMLPAGAMENTOSPROCRET", Com({"TPCR", "TPPROCRET", "NRPROCRET", "CODSUSP"}),
                                      {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPCR", "TPPROCRET",
                                       "NRPROCRET"}};
const TTabelaFilhaImportacao kReembMed{"IMPXMLPAGAMENTOSREEMBMED",
                                       Com({"INDORGREEMB", "CNPJOPER", "REGANS", "CPFBENEF"}),
                                       {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "INDORGREEMB", "CPFBENEF"}};
// INDAPURACAO closes the key: the same tax code and process can have one row for each of its
// values.
const TTabelaFilhaImportacao kValores{
    "IMPXMLPAGAMENTOSVALORES",
    Com({"TPCR", "TPPROCRET", "NRPROCRET", "INDAPURACAO", "VLRNRETIDO", "VLRDEPJUD", "VLRCMPANOCAL", "VLRCMPANOANT",
         "VLRRENDSUSP"}),
    {"CODIGOEMPRESA", "CPFTRAB", "PERAPUR", "DTLAUDO", "TPCR", "TPPROCRET", "NRPROCRET", "INDAPURACAO"}};

// Position i is bound to :Ci, in the INSERT and in the SET list alike, and must match the order of
// `v` in PersistirDados.
const std::vector<std::string> kColunasPagamento{
    "CODIGOEMPRESA", "IDEVENTO", "CPFTRAB", "NRINSC", "IDEDMDEV", "DTPGTO", "INDRETIF", "NRRECIBO",
    "PERAPUR", "TPPGTO", "PERREF", "VRLIQ", "SEQIMPORTACAO", "DTHORAPROCESSAMENTO", "VERSAOLEIAUTE"};

// Turns a list of items into rows through `f`, keeping the order of the file; an empty list gives
// no rows.
template <class T, class F>
std::vector<Linha> Linhas(const std::vector<T>& itens, F f) {
  std::vector<Linha> r;
  r.reserve(itens.size());
  for (const T& i : itens) r.push_back(f(i));
  return r;
}

// The date part of a payment's key: the cast drops the time of day, so 45000.75 and 45000 both
// give "45000". A date read from the database and one read from the file then compare equal as
// text.
std::string Dia(const pl::Variant& v) {
  return v.IsClear() ? std::string() : std::to_string(static_cast<long long>(v.AsDateTime()));
}

}  // namespace

// Checks and queues the payments first, then the groups, and runs everything at the end. A single
// stale or repeated payment refuses the whole record, its complement included.
bool TnMoxImportacaoESocialPagamentos::PersistirDados() {
  return GravarEmTransacao([&] {
    TnGravacaoImportacao g(CodigoEmpresa, CPFTrab, PerApur);
    // The payments: the staged ones of the worker's month, read once.
    std::map<std::string, pl::Variant> gravados;
    // Maps inscription, demonstrative and day to the staged processing time. Company, worker and
    // period need no place in the key because Gravadas already limits the rows to them. The \x1f
    // separator keeps neighbouring parts from running together: without it "1" + "23" and "12" +
    // "3" would be one key.
    for (const Linha& l : g.Gravadas("IMPXMLPAGAMENTOS", {"NRINSC", "IDEDMDEV", "DTPGTO", "DTHORAPROCESSAMENTO"}))
      gravados[l[0].AsString() + '\x1f' + l[1].AsString() + '\x1f' + Dia(l[2])] = l[3];
    const pl::Variant dh = DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                           : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime());
    std::string nomes, marcas, sets;
    for (std::size_t i = 0; i < kColunasPagamento.size(); ++i) {
      nomes += (i ? ", " : "") + kColunasPagamento[i];
      marcas += (i ? ", :C" : ":C") + std::to_string(i);
      sets += (i ? ", " : "") + kColunasPagamento[i] + " = :C" + std::to_string(i);
    }
    // Keys already met in this file. The staged rows in `gravados` can't reveal a repetition
    // inside the file, as nothing of it has been written yet.
    std::set<std::string> vistas;
    std::vector<Linha> inserts;
    // A loop of its own, so a missing payslip or termination is reported before any payment is
    // compared or queued.
    for (const TInfoPgto& p : ListaInfoPagto) ExigirDemonstrativo(p);
    for (const TInfoPgto& p : ListaInfoPagto) {
      // Must be composed exactly like the keys of `gravados`, or a staged payment would be taken
      // for a new one and inserted again.
      const std::string chave = NrInsc + '\x1f' + p.IdeDmDev + '\x1f' + Dia(p.DtPagto);
      if (!vistas.insert(chave).second)
        throw pl::Exception(" O XML traz dois pagamentos com a mesma chave (IDEDMDEV=" + p.IdeDmDev + ").");
      Linha v{CodigoEmpresa, IDEvento, CPFTrab, NrInsc, p.IdeDmDev, p.DtPagto, IndRetif, NrRecibo, PerApur, p.TpPgto,
              p.PerRef, p.VrLiq, SequenciaImportacao, dh, pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute)};
      auto it = gravados.find(chave);
      if (it == gravados.end()) {
        // Set aside so that the updates are queued first and the inserts, which share one SQL
        // text, follow each other.
        inserts.push_back(std::move(v));
        continue;
      }
      // A file without processing time cannot be told newer than a staged one.
      const double gravado = it->second.IsClear() ? 0 : SegundosProcessamento(it->second.AsDateTime());
      // A staged payment without a time counts as 0 and gives way to a dated file; an equal time
      // refuses.
      if (dh.IsClear() || gravado >= SegundosProcessamento(dh.AsDateTime()))
        throw pl::Exception(
            " Pois foi identificado outro XML para este Pagamento com data/hora de processamento igual ou superior.");
      // Six key values after the 15 column values, in the order of :KE, :KP, :KC, :KN, :KD and
      // :KT.
      v.insert(v.end(), {CodigoEmpresa, PerApur, CPFTrab, NrInsc, p.IdeDmDev, p.DtPagto});
      g.Adicionar("IMPXMLPAGAMENTOS", "UPDATE IMPXMLPAGAMENTOS SET " + sets +
                      " WHERE CODIGOEMPRESA = :KE AND PERAPUR = :KP AND CPFTRAB = :KC AND NRINSC = :KN AND "
                      "IDEDMDEV = :KD AND DTPGTO = :KT",
                  std::move(v));
    }
    for (Linha& v : inserts) g.Adicionar("IMPXMLPAGAMENTOS", "INSERT INTO IMPXMLPAGAMENTOS (" + nomes + ") VALUES (" + marcas + ")", v);

    // Here and in the calls below, the values given to H follow the table's own columns one by
    // one. A swapped pair would compile and land in the wrong column.
    g.Tabela(kCr, Linhas(ListaPagamentosCr, [](const TPagamentosCr& r) {
               return H(r, {r.TpCr, r.TpRend, r.CpfDep, r.VlrDedDep});
             }));
    g.Tabela(kDedSusp, Linhas(ListaPagamentosDedSusp, [](const TPagamentosDedSusp& r) {
               return H(r, {r.TpCr, r.TpProcRet, r.NrProcRet, r.IndApuracao, r.IndTpDeducao, r.VlrDedSusp,
                            r.CnpjEntiDpc, r.VlrPatrocFunp, r.CpfDep, r.VlrDepenSusp});
             }));
    // TPagamentosPerAnt has no TCabecalho to hand to H, so the row is spelled out in full.
    g.Tabela(kPerAnt, Linhas(ListaPagamentosPerAnt, [](const TPagamentosPerAnt& r) {
               return Linha{r.CodigoEmpresa, r.IdEvento, r.CPFTrab, r.PerApur, r.PerRefAjuste, r.NrRec1210Orig};
             }));
    g.Tabela(kDep, Linhas(ListaPagamentosDep, [](const TPagamentosDep& r) {
               return H(r, {r.CpfDep, r.DtNascto, r.Nome, r.DepIrrf, r.TpDep, r.DescrDep});
             }));
    g.Tabela(kDetReembTit, Linhas(ListaDetReembTit, [](const TDetReembTit& r) {
               return H(r, {r.TpInsc, r.NrInscPrest, r.VlReemb, r.VlrReembAnt});
             }));
    // TPenalim is an alias of TPagamentosCr, so the compiler would not notice this list and
    // ListaPagamentosCr being exchanged; only the table named here tells them apart.
    g.Tabela(kPenalim, Linhas(ListaPenalim, [](const TPenalim& r) {
               return H(r, {r.TpCr, r.TpRend, r.CpfDep, r.VlrDedDep});
             }));
    g.Tabela(kPlanSaude, Linhas(ListaPlanSaude, [](const TPlanSaude& r) {
               return H(r, {r.CnpjOper, r.Regans, r.VlrSaudeTit, r.CpfDep, r.VlrSaudeDep});
             }));
    g.Tabela(kPrevidCompl, Linhas(ListaPrevidCompl, [](const TPrevidCompl& r) {
               return H(r, {r.TpCr, r.TpPrev, r.CpnjEntidPc, r.VlrDedPc, r.VlrPatrocFunp, r.VlrDedPC13,
                            r.VlrPatrocFunp13});
             }));
    g.Tabela(kProcRet, Linhas(ListaProcRet, [](const TProcRet& r) {
               return H(r, {r.TpCr, r.TpProcRet, r.NrProcRet, r.CodSusp});
             }));
    g.Tabela(kReembMed, Linhas(ListaReemMed, [](const TReembMed& r) {
               return H(r, {r.IndorGreEmb, r.CnpjOper, r.Regans, r.CpfBenef});
             }));
    g.Tabela(kValores, Linhas(ListaValores, [](const TValores& r) {
               return H(r, {r.Tpcr, r.TpProcRet, r.NrProcRet, r.IndApuracao, r.VlrNRetido, r.VlrDepJud,
                            r.VlrCmpAnoCal, r.VlrCmpAnoAnt, r.VlrRendSusp});
             }));
    // First point at which the gathered statements run; the checks above have all passed by now.
    g.Executar();
  });
}

// Every payment pays a demonstrative the import holds: a payslip of the
// worker's S-1200 of its reference period (tpPgto 1), or the worker's
// termination (2, 3), whose S-2299 is staged before the payments of its run;
// a payment of anything else would be recorded under no calculation.
void TnMoxImportacaoESocialPagamentos::ExigirDemonstrativo(const TInfoPgto& p) const {
  // The length of the trimmed text decides the kind of period below, so a stray blank would turn a
  // year into a month.
  const std::string perRef = pl::Trim(p.PerRef);
  if (p.TpPgto == 1) {
    // Looks in the payslip's own period, which is the payment's reference period and not the
    // PerApur of this file. "2025-03" searches INDAPURACAO 1, while the four characters of "2025"
    // mean the yearly one and search 2. The rows come from the remuneration import, which
    // therefore has to be staged first.
    auto d = pl::ExecutarSQL(
        "SELECT COUNT(*) FROM IMPXMLDMDEVTRAB WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND PERAPUR = :P AND "
        "INDAPURACAO = :I AND IDEDMDEV = :D",
        pl::VarArrayOf({CodigoEmpresa, CPFTrab, perRef, perRef.size() == 4 ? 2 : 1, p.IdeDmDev}));
    if (d->Fields(0)->AsInteger() > 0) return;
    throw pl::Exception(" O pagamento de " + (p.DtPagto.IsClear() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", p.DtPagto.AsDateTime())) +
                        " paga o demonstrativo (ideDmDev) " + p.IdeDmDev + " do período " + perRef +
                        ", que não foi importado: importe antes o S-1200 que o declara.");
  }
  if (p.TpPgto == 2 || p.TpPgto == 3) {
    // Company and worker alone identify the termination; IdeDmDev is not compared and only appears
    // in the message.
    auto d = pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLDESLIG WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C",
                             pl::VarArrayOf({CodigoEmpresa, CPFTrab}));
    if (d->Fields(0)->AsInteger() > 0) return;
    throw pl::Exception(" O pagamento de " + (p.DtPagto.IsClear() ? std::string() : pl::FormatDateTime("dd/mm/yyyy", p.DtPagto.AsDateTime())) +
                        " paga o demonstrativo (ideDmDev) " + p.IdeDmDev +
                        " de um desligamento que não foi importado: importe antes o S-2299 que o declara.");
  }
}

}  // namespace staffdesk

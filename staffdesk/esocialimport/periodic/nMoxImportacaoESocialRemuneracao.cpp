/*
 * Stages a worker's remuneration of one period: a main row in IMPXMLREMUNERACAO and the rows of
 * its group tables. PersistirDados looks for the staged main row, refuses the record if that row
 * is as recent or already recorded, and otherwise queues an insert or an update. The groups are
 * then handed to TnGravacaoImportacao::Tabela, using the column lists and keys described at the
 * top. Texts that must become dates or numbers are converted while the rows are built, so an
 * invalid one raises before Executar sends the statements. The payslip rows staged here are the
 * ones the payments import later requires.
 */
#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialRemuneracao.h"

#include "staffdesk/esocialimport/periodic/nMoxGravacaoImportacao.h"

#include <cstdint>
#include <optional>
#include <set>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialDesligamentos.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace staffdesk {

namespace {

using R = TnMoxImportacaoESocialRemuneracao;
using Linha = TLinhaImportacao;

// One row per other employer and category. VLRREMUNOE is outside the key, so a later file with
// another amount updates the row instead of adding one.
const TTabelaFilhaImportacao kMultiplosVinculos{
    "IMPXMLMULTIPLOSVINCULOS",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPINSC", "NRINSC", "CODCATEG", "IDEVENTO", "VLRREMUNOE"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPINSC", "NRINSC", "CODCATEG"}};
const TTabelaFilhaImportacao kProcJudiciais{
    "IMPXMLPROCJUDICIAIS",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPTRIB", "IDEVENTO", "NRPROCJUD", "CODSUSP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPTRIB"}};
// One row per day: two entries for the same DIA in one file fail the record, while a later file
// replaces the hours of that day.
const TTabelaFilhaImportacao kIntermitente{"IMPXMLINTERMITENTE",
                                 {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "DIA", "IDEVENTO", "HRSTRAB"},
                                 {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "DIA"}};
// The payments import searches this table by company, worker, PERAPUR, INDAPURACAO and IDEDMDEV
// before it accepts a payment of type 1. A change to what these columns hold has to be made there
// too.
const TTabelaFilhaImportacao kDmDevTrab{
    "IMPXMLDMDEVTRAB",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "CODCATEG", "IDEVENTO", "INDRRA", "TPPROCRRA",
     "NRPROCRRA", "DESCRRA", "QTDMESESRRA", "VLRDESPCUSTAS", "VLRDESPADVOGADOS", "CODCBO", "NATATIVIDADE",
     "QTDDIASTRAB"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "CODCATEG"}};
// TPINSC and NRINSC identify the lawyer within the payslip, so one payslip can have several, each
// with its own VLRADV.
const TTabelaFilhaImportacao kIdentAdv{
    "IMPXMLIDENTIFICACAOADV",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "IDEVENTO", "VLRADV"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC"}};
// Keyed also on the registration and the rubric table: one worker with two
// registrations, or one rubric code of two tables, gives items of their own.
const TTabelaFilhaImportacao kInfoPerApur{
    "IMPXMLINFOPERAPUR",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "QTDDIASAV", "MATRICULA", "INDSIMPLES", "CODRUBR", "IDETABRUBR", "QTDRUBR", "FATORRUBR", "VRRUBR", "VRUNIT",
     "INDAPURIR", "GRAUEXP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODRUBR", "CODLOTACAO",
     "MATRICULA", "IDETABRUBR"}};
// Keyed on the remuneration item the discount follows, not only on the
// discount: an equal discount of another worker is a row of its own.
const TTabelaFilhaImportacao kDescFolha{
    "IMPXMLDESCFOLHA",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "NRINSC", "CODLOTACAO", "CODRUBR", "TPDESC",
     "INSTFINANC", "NRDOC", "OBSERVACAO"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "NRINSC", "CODLOTACAO", "CODRUBR", "TPDESC",
     "INSTFINANC", "NRDOC"}};
// The worker's own part of a health plan, one row per operator within the payslip, establishment
// and lotação.
const TTabelaFilhaImportacao kInfoSaudeColet{
    "IMPXMLINFOSAUDECOLET",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "CNPJOPER", "REGANS", "VRPGTIT"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "CNPJOPER",
     "REGANS"}};
// The key repeats the ten columns of the kInfoSaudeColet key and adds TPDEP and CPFDEP, so the
// dependants' rows can be matched to the plan's row by those ten.
const TTabelaFilhaImportacao kInfoSaudeColetDep{
    "IMPXMLINFOSAUDECOLETDEP",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "CNPJOPER", "REGANS", "TPDEP", "CPFDEP", "NMDEP", "DTNASCTO", "VLRPGDEP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "CNPJOPER",
     "REGANS", "TPDEP", "CPFDEP"}};
// PERREF is in the key because differences are paid for past periods: the same rubric owed for
// 2025-01 and for 2025-02 gives two rows.
const TTabelaFilhaImportacao kRemunDif{
    "IMPXMLREMUNDIFERENCA",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "DTACCONV", "TPACCONV", "DSC", "REMUNSUC",
     "PERREF", "IDEVENTO", "TPINSC", "NRINSC", "CODLOTACAO", "MATRICULA", "INDSIMPLES", "CODRUBR", "IDETABRUBR",
     "QTDRUBR", "FATORRUBR", "VRRUBR", "VRUNIT", "INDAPURIR", "COMPACCONV", "DTEFACCONV"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODRUBR", "CODLOTACAO",
     "PERREF", "MATRICULA", "IDETABRUBR"}};

// Entry i is bound to :Ci and must match entry i of `valores`. STATUSREMUNERACAO is among the
// columns, so an update also overwrites the status with the record's.
const std::vector<std::string> kColunasRemuneracao{
    "CODIGOEMPRESA", "IDEVENTO",    "CPFTRAB",      "NRINSC",        "PERAPUR",      "INDAPURACAO", "INDRETIF",
    "RECIBO",        "PROCEMI",     "TPAMB",        "VERPROC",       "INDGUIA",      "TPINSC",      "STATUSREMUNERACAO",
    "INDMV",         "NMTRAB",      "DTNASCTO",     "SVTPINSC",      "SVNRINSC",     "SVMATRICANT", "SVDTADM",
    "SVOBSERVACAO",  "SEQIMPORTACAO", "ESOCIALVERSAO", "NRRECIBO",   "DTHORAPROCESSAMENTO"};

// Builds one row per item through `f`, in the order of the list; an empty list gives none.
template <class T, class F>
std::vector<Linha> Linhas(const std::vector<T>& itens, F f) {
  std::vector<Linha> r;
  r.reserve(itens.size());
  for (const T& i : itens) r.push_back(f(i));
  return r;
}

}  // namespace

// Queues the main row and then the groups, and runs them together in one transaction. An exception
// on the way, from a refusal or from a conversion, leaves the staged rows untouched.
bool TnMoxImportacaoESocialRemuneracao::PersistirDados() {
  return GravarEmTransacao([&] {
    TnGravacaoImportacao g(CodigoEmpresa, CPFTrab, PerApur);
    // Bound to :KE, :KI, :KC, :KN and :KP of the UPDATE, so the order has to follow its WHERE.
    const Linha chave{CodigoEmpresa, IndApuracao, CPFTrab, NrInsc, PerApur};
    // The staged remuneration under the record's key, if any.
    std::optional<Linha> atual;
    // Gravadas already limits the rows to company, worker and period; the loop compares the rest
    // of the key, INDAPURACAO and NRINSC. Both inscriptions pass through TextoComoServidorCompara
    // so that this test agrees with the "=" of the UPDATE. On Firebird "123 " equals "123", and a
    // plain comparison would miss the staged row and queue an insert.
    for (Linha& l : g.Gravadas("IMPXMLREMUNERACAO",
                               {"INDAPURACAO", "NRINSC", "DTHORAPROCESSAMENTO", "STATUSREMUNERACAO"}))
      if (!l[0].IsClear() && l[0].AsInt64() == IndApuracao && !l[1].IsClear() &&
          TextoComoServidorCompara(l[1].AsString()) == TextoComoServidorCompara(NrInsc)) {
        // Moving the row out is fine because the loop ends here and the list it came from is
        // temporary.
        atual = std::move(l);
        break;
      }
    // Same order as kColunasRemuneracao, 26 values. DataTextoImportacao stores an empty birth date
    // as null and raises on a malformed one, which stops the record even if it would have been
    // refused further down.
    const Linha valores{CodigoEmpresa,
                        IDEvento,
                        CPFTrab,
                        NrInsc,
                        PerApur,
                        IndApuracao,
                        IndRetif,
                        Recibo,
                        Procemi,
                        TpAmb,
                        VerProc,
                        IndGuia,
                        TpInsc,
                        StatusRemuneracao,
                        IndMv,
                        NmTrab,
                        DataTextoImportacao(DtNascto),
                        SvTpInsc,
                        SvNrInsc,
                        SvMatricAnt,
                        SvDtaDm.IsClear() ? pl::Variant::Null() : SvDtaDm,
                        SvObservacao,
                        SequenciaImportacao,
                        pl::TneSocialVersaoLeiauteEnum::EnumToValue(VersaoLeiaute),
                        NrRecibo,
                        DataHoraProcessamento.IsClear() ? pl::Variant::Null()
                                                        : pl::Variant::FromDate(DataHoraProcessamento.AsDateTime())};
    // Nothing staged under this key: the record is new, and neither the time nor the status has to
    // be tested.
    if (!atual) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < kColunasRemuneracao.size(); ++i) {
        nomes += (i ? ", " : "") + kColunasRemuneracao[i];
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      g.Adicionar("IMPXMLREMUNERACAO", "INSERT INTO IMPXMLREMUNERACAO (" + nomes + ") VALUES (" + marcas + ")", valores);
    } else {
      // A file without processing time cannot be told newer than a staged one.
      const pl::Variant& f = (*atual)[2];
      // A staged row without processing time counts as 0, so a file that has one can replace it.
      const double gravado = f.IsClear() ? 0 : SegundosProcessamento(f.AsDateTime());
      // The comparison includes equality: a second import of the same file is refused.
      if (DataHoraProcessamento.IsClear() || gravado >= SegundosProcessamento(DataHoraProcessamento.AsDateTime()))
        throw pl::Exception(
            " Pois foi identificado outro XML para esta Remuneração com data/hora de processamento igual ou superior.");
      // Index 3 is STATUSREMUNERACAO in the column list given to Gravadas. The test has to come
      // before the update is queued, because the update would replace the 4 with the record's own
      // status. A null status does not block.
      if (!(*atual)[3].IsClear() && (*atual)[3].AsInt64() == 4)
        throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      std::string sets;
      for (std::size_t i = 0; i < kColunasRemuneracao.size(); ++i)
        sets += (i ? ", " : "") + kColunasRemuneracao[i] + " = :C" + std::to_string(i);
      Linha v = valores;
      // The five key values take positions 26 to 30, after :C0 to :C25.
      v.insert(v.end(), chave.begin(), chave.end());
      g.Adicionar("IMPXMLREMUNERACAO", "UPDATE IMPXMLREMUNERACAO SET " + sets +
                      " WHERE CODIGOEMPRESA = :KE AND INDAPURACAO = :KI AND CPFTRAB = :KC AND NRINSC = :KN AND "
                      "PERAPUR = :KP",
                  std::move(v));
    }
    // The group rows take INDAPURACAO from the record, not from their items, so they stay under
    // the same value as the main row.
    const int ind = IndApuracao;
    // In each call from here on, the lambda lists its values in the order of the table's Colunas,
    // not of its Chave; the two orders differ in several tables.
    g.Tabela(kMultiplosVinculos, Linhas(ListaMultipVinc, [&](const TMultiplosVinculos& i) {
               return Linha{i.CodigoEmpresa, ind, i.CPFTrab, i.PerApur, i.TpInsc, i.NrInsc, i.CodCateg, i.IdEvento,
                            i.VlrRemunOe};
             }));
    // CodSusp arrives as text: empty becomes null, and a text that is no number raises an error
    // naming CODSUSP.
    g.Tabela(kProcJudiciais, Linhas(ListaProcJud, [&](const TProcJudiciais& i) {
               return Linha{i.CodigoEmpresa, ind,         i.CPFTrab,    i.PerApur,
                            i.TpTrib,        i.IdEvento,  i.NrProcJud,  NumeroTextoImportacao(i.CodSusp, "CODSUSP")};
             }));
    g.Tabela(kIntermitente, Linhas(ListaIntermitente, [&](const TIntermitente& i) {
               return Linha{i.CodigoEmpresa, ind, i.CPFTrab, i.PerApur, i.Dia, i.IdEvento, i.HrsTrab};
             }));
    // IdeDmDev is stored as the file gives it; a payment finds its payslip by this text.
    g.Tabela(kDmDevTrab, Linhas(ListaDmDevTrab, [&](const TDmDevTrab& i) {
               return Linha{i.CodigoEmpresa, ind,          i.CPFTrab,     i.PerApur,       i.IdeDmDev,
                            i.CodCateg,      i.IdEvento,   i.IndRra,      i.TpprocRra,     i.NrProcRra,
                            i.DescRra,       i.QtdMesEsRra, i.VlrDespCustas, i.VlrDespAdvogados, i.CodCbo,
                            i.NatAtividade,  i.QtdDiasTrab};
             }));
    g.Tabela(kIdentAdv, Linhas(ListaIndentAdv, [&](const TIdentAdv& i) {
               return Linha{i.CodigoEmpresa, ind, i.CPFTrab, i.PerApur, i.IdeDmDev, i.TpInsc, i.NrInsc, i.IdEvento,
                            i.VlrAdv};
             }));
    // CodLotacao, Matricula and IdEtabRubr are part of the key, so the same rubric under two
    // registrations gives two rows and not a duplicate.
    g.Tabela(kInfoPerApur, Linhas(ListaInforPerApur, [&](const TInforPerApur& i) {
               return Linha{i.CodigoEmpresa, ind,         i.CPFTrab,    i.PerApur,   i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao, i.IdEvento,  i.QtdDiasAv, i.Matricula, i.IndSimples,
                            i.CodRubr,       i.IdEtabRubr, i.QtdRubr,   i.FatorRubr, i.VrRubr,    i.VrUnit,
                            i.IndApurir,     i.GrauExp};
             }));
    // This table has no IDEVENTO, unlike the other groups. InstFinanc is converted from text to a
    // number and belongs to the key, so the converted value, null when empty, is what tells two
    // discounts apart.
    g.Tabela(kDescFolha, Linhas(ListaDescFolha, [&](const TDescFolha& i) {
               return Linha{i.CodigoEmpresa, ind,       i.CPFTrab, i.PerApur, i.IdeDmDev,
                            i.NrInsc,        i.CodLotacao, i.CodRubr, i.TpDesc,  NumeroTextoImportacao(i.InstFinanc, "INSTFINANC"),
                            i.NrDoc,         i.Observacao};
             }));
    g.Tabela(kInfoSaudeColet, Linhas(ListaInfoSaudeColet, [&](const TInfoSaudeColet& i) {
               return Linha{i.CodigoEmpresa, ind,        i.CPFTrab,  i.PerApur, i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao, i.IdEvento, i.CnpjOper, i.RegAns,   i.VrPgTit};
             }));
    // Repeats the plan's identification from CodigoEmpresa to RegAns, since the row is tied to its
    // plan only by equal values. A malformed birth date of a dependant raises and stops the whole
    // record.
    g.Tabela(kInfoSaudeColetDep, Linhas(ListaInfoSaudeColetDep, [&](const TInfoSaudeColetDep& i) {
               return Linha{i.CodigoEmpresa, ind,          i.CPFTrab,  i.PerApur, i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao,  i.IdEvento, i.CnpjOper, i.RegAns,   i.TpDep,
                            i.CpfDep,        i.NmDep,       DataTextoImportacao(i.DtNascto), i.VlrPgDep};
             }));
    // Two of the 25 values are dates kept as text, DtaCConv at the sixth position and DtEfAcConv
    // at the last. Either may be empty and is then stored as null.
    g.Tabela(kRemunDif, Linhas(ListaRemunDif, [&](const TRemunDif& i) {
               return Linha{i.CodigoEmpresa, ind,          i.CPFTrab,    i.PerApur,   i.IdeDmDev,
                            DataTextoImportacao(i.DtaCConv), i.TpaCConv, i.Dsc,   i.RemunSuc,  i.PerRef,
                            i.IdEvento,      i.TpInsc,      i.NrInsc,     i.CodLotacao, i.Matricula,
                            i.IndSimples,    i.CodRubr,     i.IdEtabRubr, i.QtdRubr,   i.FatorRubr,
                            i.VrRubr,        i.VrUnit,      i.IndApurir,  i.CompAcConv, DataTextoImportacao(i.DtEfAcConv)};
             }));
    // The main row was queued first, so it is written before its groups.
    g.Executar();
  });
}

}  // namespace staffdesk

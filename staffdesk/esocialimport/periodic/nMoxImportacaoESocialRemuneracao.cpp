#include "staffdesk/esocialimport/periodic/nMoxImportacaoESocialRemuneracao.h"

#include <cstdint>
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
using Linha = std::vector<pl::Variant>;

// "yyyy-mm-dd" into a date; an empty text is null, anything else raises.
pl::Variant DataTexto(const std::string& texto) {
  if (pl::Trim(texto).empty()) return pl::Variant::Null();
  return pl::Variant::FromDate(TnMoxeSocialEventoBindBase::ParseDate(pl::Trim(texto)));
}

// A number kept as text in the record, stored in an integer column.
pl::Variant NumeroTexto(const std::string& texto, const char* coluna) {
  const std::string t = pl::Trim(texto);
  if (t.empty()) return pl::Variant::Null();
  std::size_t i = t[0] == '-' ? 1 : 0;
  bool ok = i < t.size() && t.size() <= 18;
  for (std::size_t j = i; ok && j < t.size(); ++j) ok = t[j] >= '0' && t[j] <= '9';
  if (!ok) throw pl::Exception(std::string("Valor inválido para ") + coluna + ": \"" + texto + "\"");
  return pl::Variant(static_cast<long long>(std::stoll(t)));
}

std::string TextoChave(const pl::Variant& v) {
  if (v.IsClear()) return {};
  return v.AsString();
}

// A group table: its columns in the order written and, among them, the
// columns of its key in the order of the key.
struct TTabelaFilha {
  const char* Nome;
  std::vector<std::string> Colunas;
  std::vector<std::string> Chave;
};

class TGravacao {
 public:
  explicit TGravacao(const R& r) : r_(r) {}

  // The statements of one table: an update of the row under each item's
  // key when one was staged before this record, else an insert (the inserts
  // of a table go together). Two items under one key fail the record.
  void Tabela(const TTabelaFilha& t, const std::vector<Linha>& linhas) {
    if (linhas.empty()) return;
    std::vector<std::size_t> posChave;
    for (const std::string& c : t.Chave)
      for (std::size_t i = 0; i < t.Colunas.size(); ++i)
        if (t.Colunas[i] == c) posChave.push_back(i);
    std::string colunasChave;
    for (std::size_t i = 0; i < t.Chave.size(); ++i) colunasChave += (i ? ", " : "") + t.Chave[i];
    std::set<std::string> gravadas;
    auto ds = pl::ExecutarSQL(std::string("SELECT ") + colunasChave + " FROM " + t.Nome +
                                  " WHERE CODIGOEMPRESA = :E AND CPFTRAB = :C AND PERAPUR = :P",
                              pl::Variant(Linha{r_.CodigoEmpresa, r_.CPFTrab, r_.PerApur}));
    for (; !ds->Eof(); ds->Next()) {
      std::string k;
      for (std::size_t i = 0; i < t.Chave.size(); ++i) k += (ds->Fields(static_cast<int>(i))->IsNull() ? "" : ds->Fields(static_cast<int>(i))->AsString()) + '\x1f';
      gravadas.insert(std::move(k));
    }
    std::string where;
    for (std::size_t i = 0; i < t.Chave.size(); ++i) where += (i ? " AND " : "") + t.Chave[i] + " = :K" + std::to_string(i);
    std::string sets;
    std::vector<std::size_t> posOutras;
    for (std::size_t i = 0; i < t.Colunas.size(); ++i) {
      bool ehChave = false;
      for (std::size_t p : posChave) ehChave = ehChave || p == i;
      if (ehChave) continue;
      sets += (posOutras.empty() ? "" : ", ") + t.Colunas[i] + " = :V" + std::to_string(posOutras.size());
      posOutras.push_back(i);
    }
    std::set<std::string> vistas;
    std::vector<Linha> inserts;
    for (const Linha& l : linhas) {
      std::string k, descricao;
      for (std::size_t i = 0; i < posChave.size(); ++i) {
        k += TextoChave(l[posChave[i]]) + '\x1f';
        descricao += (i ? ", " : "") + t.Chave[i] + "=" + TextoChave(l[posChave[i]]);
      }
      if (!vistas.insert(k).second)
        throw pl::Exception(std::string(" O XML traz duas linhas da tabela ") + t.Nome + " com a mesma chave (" +
                            descricao + ").");
      if (gravadas.count(k)) {
        if (posOutras.empty()) continue;
        Linha v;
        for (std::size_t p : posOutras) v.push_back(l[p]);
        for (std::size_t p : posChave) v.push_back(l[p]);
        comandos_.push_back({"UPDATE " + std::string(t.Nome) + " SET " + sets + " WHERE " + where, {std::move(v)}});
      } else {
        inserts.push_back(l);
      }
    }
    if (!inserts.empty()) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < t.Colunas.size(); ++i) {
        nomes += (i ? ", " : "") + t.Colunas[i];
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      comandos_.push_back({"INSERT INTO " + std::string(t.Nome) + " (" + nomes + ") VALUES (" + marcas + ")",
                           std::move(inserts)});
    }
  }

  void Adicionar(std::string sql, Linha valores) { comandos_.push_back({std::move(sql), {std::move(valores)}}); }

  // Runs what was gathered, in order: nothing runs before every test passed.
  void Executar() {
    for (const auto& [sql, linhas] : comandos_) {
      if (linhas.size() == 1)
        pl::ExecutarSQLDireto(sql, pl::Variant(linhas.front()));
      else
        pl::ExecutarSQLLote(sql, linhas);
    }
  }

 private:
  const R& r_;
  std::vector<std::pair<std::string, std::vector<Linha>>> comandos_;
};

const TTabelaFilha kMultiplosVinculos{
    "IMPXMLMULTIPLOSVINCULOS",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPINSC", "NRINSC", "CODCATEG", "IDEVENTO", "VLRREMUNOE"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPINSC", "NRINSC", "CODCATEG"}};
const TTabelaFilha kProcJudiciais{
    "IMPXMLPROCJUDICIAIS",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPTRIB", "IDEVENTO", "NRPROCJUD", "CODSUSP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "TPTRIB"}};
const TTabelaFilha kIntermitente{"IMPXMLINTERMITENTE",
                                 {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "DIA", "IDEVENTO", "HRSTRAB"},
                                 {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "DIA"}};
const TTabelaFilha kDmDevTrab{
    "IMPXMLDMDEVTRAB",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "CODCATEG", "IDEVENTO", "INDRRA", "TPPROCRRA",
     "NRPROCRRA", "DESCRRA", "QTDMESESRRA", "VLRDESPCUSTAS", "VLRDESPADVOGADOS", "CODCBO", "NATATIVIDADE",
     "QTDDIASTRAB"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "CODCATEG"}};
const TTabelaFilha kIdentAdv{
    "IMPXMLIDENTIFICACAOADV",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "IDEVENTO", "VLRADV"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC"}};
// Keyed also on the registration and the rubric table: one worker with two
// registrations, or one rubric code of two tables, gives items of their own.
const TTabelaFilha kInfoPerApur{
    "IMPXMLINFOPERAPUR",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "QTDDIASAV", "MATRICULA", "INDSIMPLES", "CODRUBR", "IDETABRUBR", "QTDRUBR", "FATORRUBR", "VRRUBR", "VRUNIT",
     "INDAPURIR", "GRAUEXP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODRUBR", "CODLOTACAO",
     "MATRICULA", "IDETABRUBR"}};
// Keyed on the remuneration item the discount follows, not only on the
// discount: an equal discount of another worker is a row of its own.
const TTabelaFilha kDescFolha{
    "IMPXMLDESCFOLHA",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "NRINSC", "CODLOTACAO", "CODRUBR", "TPDESC",
     "INSTFINANC", "NRDOC", "OBSERVACAO"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "NRINSC", "CODLOTACAO", "CODRUBR", "TPDESC",
     "INSTFINANC", "NRDOC"}};
const TTabelaFilha kInfoSaudeColet{
    "IMPXMLINFOSAUDECOLET",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "CNPJOPER", "REGANS", "VRPGTIT"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "CNPJOPER",
     "REGANS"}};
const TTabelaFilha kInfoSaudeColetDep{
    "IMPXMLINFOSAUDECOLETDEP",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "IDEVENTO",
     "CNPJOPER", "REGANS", "TPDEP", "CPFDEP", "NMDEP", "DTNASCTO", "VLRPGDEP"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODLOTACAO", "CNPJOPER",
     "REGANS", "TPDEP", "CPFDEP"}};
const TTabelaFilha kRemunDif{
    "IMPXMLREMUNDIFERENCA",
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "DTACCONV", "TPACCONV", "DSC", "REMUNSUC",
     "PERREF", "IDEVENTO", "TPINSC", "NRINSC", "CODLOTACAO", "MATRICULA", "INDSIMPLES", "CODRUBR", "IDETABRUBR",
     "QTDRUBR", "FATORRUBR", "VRRUBR", "VRUNIT", "INDAPURIR", "COMPACCONV", "DTEFACCONV"},
    {"CODIGOEMPRESA", "INDAPURACAO", "CPFTRAB", "PERAPUR", "IDEDMDEV", "TPINSC", "NRINSC", "CODRUBR", "CODLOTACAO",
     "PERREF", "MATRICULA", "IDETABRUBR"}};

const std::vector<std::string> kColunasRemuneracao{
    "CODIGOEMPRESA", "IDEVENTO",    "CPFTRAB",      "NRINSC",        "PERAPUR",      "INDAPURACAO", "INDRETIF",
    "RECIBO",        "PROCEMI",     "TPAMB",        "VERPROC",       "INDGUIA",      "TPINSC",      "STATUSREMUNERACAO",
    "INDMV",         "NMTRAB",      "DTNASCTO",     "SVTPINSC",      "SVNRINSC",     "SVMATRICANT", "SVDTADM",
    "SVOBSERVACAO",  "SEQIMPORTACAO", "ESOCIALVERSAO", "NRRECIBO",   "DTHORAPROCESSAMENTO"};

template <class T, class F>
std::vector<Linha> Linhas(const std::vector<T>& itens, F f) {
  std::vector<Linha> r;
  r.reserve(itens.size());
  for (const T& i : itens) r.push_back(f(i));
  return r;
}

}  // namespace

bool TnMoxImportacaoESocialRemuneracao::PersistirDados() {
  return GravarEmTransacao([&] {
    TGravacao g(*this);
    const Linha chave{CodigoEmpresa, IndApuracao, CPFTrab, NrInsc, PerApur};
    auto atual = pl::ExecutarSQL(
        "SELECT DTHORAPROCESSAMENTO, STATUSREMUNERACAO FROM IMPXMLREMUNERACAO WHERE CODIGOEMPRESA = :E AND "
        "INDAPURACAO = :I AND CPFTRAB = :C AND NRINSC = :N AND PERAPUR = :P",
        pl::Variant(chave));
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
                        DataTexto(DtNascto),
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
    if (atual->Eof()) {
      std::string nomes, marcas;
      for (std::size_t i = 0; i < kColunasRemuneracao.size(); ++i) {
        nomes += (i ? ", " : "") + kColunasRemuneracao[i];
        marcas += (i ? ", :C" : ":C") + std::to_string(i);
      }
      g.Adicionar("INSERT INTO IMPXMLREMUNERACAO (" + nomes + ") VALUES (" + marcas + ")", valores);
    } else {
      // A file without processing time cannot be told newer than a staged one.
      const pl::TField* f = atual->FieldByName("DTHORAPROCESSAMENTO");
      const double gravado = f->IsNull() ? 0 : SegundosProcessamento(f->AsDateTime());
      if (DataHoraProcessamento.IsClear() || gravado >= SegundosProcessamento(DataHoraProcessamento.AsDateTime()))
        throw pl::Exception(
            " Pois foi identificado outro XML para esta Remuneração com data/hora de processamento igual ou superior.");
      if (atual->FieldByName("STATUSREMUNERACAO")->AsInteger() == 4)
        throw pl::Exception(" O registro já possuiu um cadastrado que foi gravado no sistema.");
      std::string sets;
      for (std::size_t i = 0; i < kColunasRemuneracao.size(); ++i)
        sets += (i ? ", " : "") + kColunasRemuneracao[i] + " = :C" + std::to_string(i);
      Linha v = valores;
      v.insert(v.end(), chave.begin(), chave.end());
      g.Adicionar("UPDATE IMPXMLREMUNERACAO SET " + sets +
                      " WHERE CODIGOEMPRESA = :KE AND INDAPURACAO = :KI AND CPFTRAB = :KC AND NRINSC = :KN AND "
                      "PERAPUR = :KP",
                  std::move(v));
    }
    const int ind = IndApuracao;
    g.Tabela(kMultiplosVinculos, Linhas(ListaMultipVinc, [&](const TMultiplosVinculos& i) {
               return Linha{i.CodigoEmpresa, ind, i.CPFTrab, i.PerApur, i.TpInsc, i.NrInsc, i.CodCateg, i.IdEvento,
                            i.VlrRemunOe};
             }));
    g.Tabela(kProcJudiciais, Linhas(ListaProcJud, [&](const TProcJudiciais& i) {
               return Linha{i.CodigoEmpresa, ind,         i.CPFTrab,    i.PerApur,
                            i.TpTrib,        i.IdEvento,  i.NrProcJud,  NumeroTexto(i.CodSusp, "CODSUSP")};
             }));
    g.Tabela(kIntermitente, Linhas(ListaIntermitente, [&](const TIntermitente& i) {
               return Linha{i.CodigoEmpresa, ind, i.CPFTrab, i.PerApur, i.Dia, i.IdEvento, i.HrsTrab};
             }));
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
    g.Tabela(kInfoPerApur, Linhas(ListaInforPerApur, [&](const TInforPerApur& i) {
               return Linha{i.CodigoEmpresa, ind,         i.CPFTrab,    i.PerApur,   i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao, i.IdEvento,  i.QtdDiasAv, i.Matricula, i.IndSimples,
                            i.CodRubr,       i.IdEtabRubr, i.QtdRubr,   i.FatorRubr, i.VrRubr,    i.VrUnit,
                            i.IndApurir,     i.GrauExp};
             }));
    g.Tabela(kDescFolha, Linhas(ListaDescFolha, [&](const TDescFolha& i) {
               return Linha{i.CodigoEmpresa, ind,       i.CPFTrab, i.PerApur, i.IdeDmDev,
                            i.NrInsc,        i.CodLotacao, i.CodRubr, i.TpDesc,  NumeroTexto(i.InstFinanc, "INSTFINANC"),
                            i.NrDoc,         i.Observacao};
             }));
    g.Tabela(kInfoSaudeColet, Linhas(ListaInfoSaudeColet, [&](const TInfoSaudeColet& i) {
               return Linha{i.CodigoEmpresa, ind,        i.CPFTrab,  i.PerApur, i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao, i.IdEvento, i.CnpjOper, i.RegAns,   i.VrPgTit};
             }));
    g.Tabela(kInfoSaudeColetDep, Linhas(ListaInfoSaudeColetDep, [&](const TInfoSaudeColetDep& i) {
               return Linha{i.CodigoEmpresa, ind,          i.CPFTrab,  i.PerApur, i.IdeDmDev, i.TpInsc,
                            i.NrInsc,        i.CodLotacao,  i.IdEvento, i.CnpjOper, i.RegAns,   i.TpDep,
                            i.CpfDep,        i.NmDep,       DataTexto(i.DtNascto), i.VlrPgDep};
             }));
    g.Tabela(kRemunDif, Linhas(ListaRemunDif, [&](const TRemunDif& i) {
               return Linha{i.CodigoEmpresa, ind,          i.CPFTrab,    i.PerApur,   i.IdeDmDev,
                            DataTexto(i.DtaCConv), i.TpaCConv, i.Dsc,   i.RemunSuc,  i.PerRef,
                            i.IdEvento,      i.TpInsc,      i.NrInsc,     i.CodLotacao, i.Matricula,
                            i.IndSimples,    i.CodRubr,     i.IdEtabRubr, i.QtdRubr,   i.FatorRubr,
                            i.VrRubr,        i.VrUnit,      i.IndApurir,  i.CompAcConv, DataTexto(i.DtEfAcConv)};
             }));
    g.Executar();
  });
}

}  // namespace staffdesk

// The return controller: a returned batch of eSocial events recorded in the
// database (answer, receipt, status, occurrences, S-5001, S-5002, S-5003,
// S-5011, S-5012 and S-5013 totals).
#include "platform/ledger/eSocialRetorno.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ui/Progresso.h"

namespace pl {

namespace {

// Every return table of a transaction, children first.
const char* const kTabelasRetorno[] = {
    "ESOCIALRET5001INFOPERREF",  "ESOCIALRET5001CALCTERC",    "ESOCIALRET5001INFOBASECS",
    "ESOCIALRET5001INFOCATEGINCID", "ESOCIALRET5001IDEESTABLOT", "ESOCIALRET5001INFOCPCALC",
    "ESOCIALEVENTORETORNO5001",  "ESOCIALRET5011INFOCRCONTRIB", "ESOCIALRET5011INFOCRESTAB",
    "ESOCIALRET5011BASESREMUN",  "ESOCIALRET5011IDELOTACAO",  "ESOCIALRET5011IDEESTAB",
    "ESOCIALEVENTORETORNO5011",  "ESOCIALRET5012INFOCRMEN",   "ESOCIALRET5012INFOCRCONTRIB",
    "ESOCIALEVENTORETORNO5012",  "ESOCIALRET5003BASEPERAPUR", "ESOCIALRET5003INFOTRABFGTS",
    "ESOCIALRET5003IDEESTABLOT", "ESOCIALEVENTORETORNO5003",
    "ESOCIALRET5002CONSOLIDAPUR", "ESOCIALRET5002TOTAPURDIA",  "ESOCIALRET5002TOTAPURMEN",
    "ESOCIALRET5002INFOIR",      "ESOCIALRET5002DMDEV",       "ESOCIALEVENTORETORNO5002",
    "ESOCIALRET5013BASEPERANTE", "ESOCIALRET5013BASEPERAPUR", "ESOCIALRET5013IDEESTABLOT",
    "ESOCIALEVENTORETORNO5013",
};

// The element each totalling event of a batch return carries.
const std::map<std::string, std::string> kElementoTotal = {
    {"S5001", "evtBasesTrab"}, {"S5002", "evtIrrfBenef"}, {"S5003", "evtBasesFGTS"},
    {"S5011", "evtCS"},        {"S5012", "evtIrrf"},      {"S5013", "evtFGTS"},
};

// Rows to write, per statement, in the order the statements first came.
class TLinhas {
 public:
  void Add(const std::string& sql, std::vector<Variant> valores) {
    auto it = indice_.find(sql);
    if (it == indice_.end()) {
      it = indice_.emplace(sql, lista_.size()).first;
      lista_.push_back({sql, {}});
    }
    lista_[it->second].second.push_back(std::move(valores));
  }
  void Gravar() {
    for (auto& [sql, linhas] : lista_)
      if (!linhas.empty()) ExecutarSQLLote(sql, linhas);
  }

 private:
  std::map<std::string, std::size_t> indice_;
  std::vector<std::pair<std::string, std::vector<std::vector<Variant>>>> lista_;
};

// The first `n` characters of a UTF-8 text.
std::string CortarUtf8(const std::string& t, std::size_t n) { return t.substr(0, Utf8Offset(t, n)); }

std::string Insert(const char* tabela, std::initializer_list<const char*> colunas) {
  std::string c, v;
  for (const char* col : colunas) {
    c += (c.empty() ? "" : ", ") + std::string(col);
    v += (v.empty() ? ":" : ", :") + std::string(col);
  }
  return "INSERT INTO " + std::string(tabela) + " (" + c + ") VALUES (" + v + ")";
}

// Text of the element at the path; Null when absent.
Variant Texto(const TnXMLNode& n, std::string_view caminho, std::size_t largura = 0) {
  TnXMLNode e = n.Node(caminho);
  if (e.IsNull()) return Variant::Null();
  std::string t = Trim(e.Text());
  if (largura > 0 && t.size() > largura) t = CortarUtf8(t, largura);
  return Variant(t);
}
// Integer of the element; Null when absent; raises when not a number.
Variant Inteiro(const TnXMLNode& n, std::string_view caminho) {
  TnXMLNode e = n.Node(caminho);
  if (e.IsNull() || Trim(e.Text()).empty()) return Variant::Null();
  return Variant(static_cast<long long>(n.GetInteger(caminho)));
}
// Amount of the element; Null when absent.
Variant Valor(const TnXMLNode& n, std::string_view caminho) {
  TnXMLNode e = n.Node(caminho);
  if (e.IsNull()) return Variant::Null();
  try {
    return Variant(GetCurrencyFromXML(Variant(Trim(e.Text()))));
  } catch (const std::exception&) {
    throw EXMLValor("Valor inválido em " + std::string(caminho) + ": \"" + e.Text() + "\"");
  }
}
// A period "2024-03" (monthly) or "2024" (annual) as its first day.
Variant Periodo(const TnXMLNode& n, std::string_view caminho) {
  TnXMLNode e = n.Node(caminho);
  if (e.IsNull()) return Variant::Null();
  const std::string t = Trim(e.Text());
  try {
    if (t.size() == 4) return Variant::FromDate(EncodeDate(std::stoi(t), 1, 1));
    return GetDateFromXML(Variant(t));
  } catch (const std::exception&) {
    throw EXMLValor("Período inválido em " + std::string(caminho) + ": \"" + t + "\"");
  }
}

// A date "2025-08-05"; Null when absent.
Variant Data(const TnXMLNode& n, std::string_view caminho) {
  TnXMLNode e = n.Node(caminho);
  if (e.IsNull()) return Variant::Null();
  const std::string t = Trim(e.Text());
  try {
    return GetDateFromXML(Variant(t));
  } catch (const std::exception&) {
    throw EXMLValor("Data inválida em " + std::string(caminho) + ": \"" + t + "\"");
  }
}

// The first child element (the embedded document of a tot or retornoEvento).
TnXMLNode PrimeiroFilho(const TnXMLNode& n) {
  if (n.IsNull()) return {};
  auto filhos = n.ChildNodes();
  return filhos.empty() ? TnXMLNode() : filhos.front();
}

// The condition "(A = :E AND B = :x1) OR (A = :E AND B = :x2) ..." that
// Firebird answers through a two-column index; PostgreSQL gets
// "A = :E AND B IN (:x1, :x2 ...)", which it plans better.
std::string CondicaoChaves(const char* a, const char* b, const std::string& prefixo, std::size_t de, std::size_t ate) {
  const bool pg = nDMConexao() != nullptr && nDMConexao()->PegarTipoCon() == TTipoCon::PostgreSQL;
  std::string r;
  for (std::size_t k = de; k < ate; ++k) {
    const std::string p = ":" + prefixo + std::to_string(k);
    if (pg)
      r += r.empty() ? std::string(a) + " = :E AND " + b + " IN (" + p : ", " + p;
    else
      r += (r.empty() ? "(" : " OR (") + std::string(a) + " = :E AND " + b + " = " + p + ")";
  }
  return pg ? r + ")" : r;
}

struct TEventoRetorno {
  std::int64_t Transacao = 0;
  std::string Evento;
};

void GravarS5001(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5001", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "IDEVENTO",
                                            "NRRECARQBASE", "INDAPURACAO", "PERAPUR", "TPINSC", "NRINSC", "CPFTRAB",
                                            "CLASSTRIB"}),
        {E, T, EV, Variant(evt.Attribute("Id")), Texto(evt, "ideEvento/nrRecArqBase", 40),
         Inteiro(evt, "ideEvento/indApuracao"), Periodo(evt, "ideEvento/perApur"), Inteiro(evt, "ideEmpregador/tpInsc"),
         Texto(evt, "ideEmpregador/nrInsc", 20), Texto(evt, "ideTrabalhador/cpfTrab", 11),
         Texto(evt, "infoCp/classTrib", 2)});
  int seqCp = 0;
  for (const TnXMLNode& cp : evt.ChildNodes("infoCpCalc"))
    l.Add(Insert("ESOCIALRET5001INFOCPCALC",
                 {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO", "TPCR", "VRCPSEG", "VRDESCSEG"}),
          {E, T, EV, Variant(++seqCp), Texto(cp, "tpCR", 6), Valor(cp, "vrCpSeg"), Valor(cp, "vrDescSeg")});
  TnXMLNode infoCp = evt.ChildNode("infoCp");
  if (infoCp.IsNull()) return;
  const Variant classTrib = Texto(infoCp, "classTrib", 2);
  int seqEstab = 0, seqCateg = 0;
  for (const TnXMLNode& est : infoCp.ChildNodes("ideEstabLot")) {
    const Variant SE(++seqEstab);
    l.Add(Insert("ESOCIALRET5001IDEESTABLOT", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO",
                                               "TPINSC", "NRINSC", "CODLOTACAO", "CLASSTRIB"}),
          {E, T, EV, SE, Inteiro(est, "tpInsc"), Texto(est, "nrInsc", 20), Texto(est, "codLotacao", 30), classTrib});
    for (const TnXMLNode& cat : est.ChildNodes("infoCategIncid")) {
      const Variant SC(++seqCateg);
      l.Add(Insert("ESOCIALRET5001INFOCATEGINCID", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO",
                                                    "SEQESTABLOT", "SEQEVENTO", "MATRICULA", "CODCATEG",
                                                    "INDSIMPLES"}),
            {E, T, EV, SE, SC, Texto(cat, "matricula", 30), Inteiro(cat, "codCateg"), Inteiro(cat, "indSimples")});
      int seq = 0;
      for (const TnXMLNode& b : cat.ChildNodes("infoBaseCS"))
        l.Add(Insert("ESOCIALRET5001INFOBASECS", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO",
                                                  "SEQESTABLOT", "SEQEVENTO", "SEQ", "IND13", "TPVALOR", "VALOR"}),
              {E, T, EV, SE, SC, Variant(++seq), Inteiro(b, "ind13"), Inteiro(b, "tpValor"), Valor(b, "valor")});
      seq = 0;
      for (const TnXMLNode& c : cat.ChildNodes("calcTerc"))
        l.Add(Insert("ESOCIALRET5001CALCTERC", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTABLOT",
                                                "SEQEVENTO", "SEQ", "TPCR", "VRCSSEGTERC", "VRDESCTERC"}),
              {E, T, EV, SE, SC, Variant(++seq), Texto(c, "tpCR", 6), Valor(c, "vrCsSegTerc"),
               Valor(c, "vrDescTerc")});
      seq = 0;
      for (const TnXMLNode& p : cat.ChildNodes("infoPerRef")) {
        const Variant perRef = Periodo(p, "perRef");
        for (const TnXMLNode& d : p.ChildNodes("detInfoPerRef"))
          l.Add(Insert("ESOCIALRET5001INFOPERREF", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO",
                                                    "SEQESTABLOT", "SEQEVENTO", "SEQ", "PERREF", "IND13", "TPVALOR",
                                                    "VALOR"}),
                {E, T, EV, SE, SC, Variant(++seq), perRef, Inteiro(d, "ind13"), Inteiro(d, "tpVrPerRef"),
                 Valor(d, "vrPerRef")});
      }
    }
  }
}

void GravarS5011(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5011",
               {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "PERAPUR", "INDAPURACAO", "IDEVENTO",
                "NRRECARQBASE", "TPINSC", "NRINSC", "INDEXISTINFO", "CLASSTRIB", "INDCOOP", "INDCONSTR",
                "INDSUBSTPATR", "PERCREDCONTRIB", "VRDESCCP", "VRCPSEG"}),
        {E, T, EV, Periodo(evt, "ideEvento/perApur"), Inteiro(evt, "ideEvento/indApuracao"),
         Variant(evt.Attribute("Id")), Texto(evt, "infoCS/nrRecArqBase", 40), Inteiro(evt, "ideEmpregador/tpInsc"),
         Texto(evt, "ideEmpregador/nrInsc", 20), Inteiro(evt, "infoCS/indExistInfo"),
         Texto(evt, "infoCS/infoContrib/classTrib", 2), Inteiro(evt, "infoCS/infoContrib/infoPJ/indCoop"),
         Inteiro(evt, "infoCS/infoContrib/infoPJ/indConstr"), Inteiro(evt, "infoCS/infoContrib/infoPJ/indSubstPatr"),
         Valor(evt, "infoCS/infoContrib/infoPJ/percRedContrib"), Valor(evt, "infoCS/infoCPSeg/vrDescCP"),
         Valor(evt, "infoCS/infoCPSeg/vrCpSeg")});
  TnXMLNode cs = evt.ChildNode("infoCS");
  if (cs.IsNull()) return;
  int seqEstab = 0;
  for (const TnXMLNode& est : cs.ChildNodes("ideEstab")) {
    const Variant SE(++seqEstab);
    l.Add(Insert("ESOCIALRET5011IDEESTAB", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTAB",
                                            "TPINSC", "NRINSC", "CNAEPREP", "ALIQRAT", "FAP", "ALIQRATAJUST"}),
          {E, T, EV, SE, Inteiro(est, "tpInsc"), Texto(est, "nrInsc", 20), Texto(est, "infoEstab/cnaePrep", 7),
           Inteiro(est, "infoEstab/aliqRat"), Valor(est, "infoEstab/fap"), Valor(est, "infoEstab/aliqRatAjust")});
    int seqLot = 0;
    for (const TnXMLNode& lot : est.ChildNodes("ideLotacao")) {
      const Variant SL(++seqLot);
      l.Add(Insert("ESOCIALRET5011IDELOTACAO", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTAB",
                                                "SEQLOTACAO", "CODLOTACAO", "FPAS", "CODTERCS", "CODTERCSSUSP"}),
            {E, T, EV, SE, SL, Texto(lot, "codLotacao", 30), Inteiro(lot, "fpas"), Texto(lot, "codTercs", 4),
             Texto(lot, "codTercsSusp", 4)});
      int seq = 0;
      for (const TnXMLNode& b : lot.ChildNodes("basesRemun"))
        l.Add(Insert("ESOCIALRET5011BASESREMUN",
                     {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTAB", "SEQLOTACAO", "SEQ",
                      "INDINCID", "CODCATEG", "VRBCCP00", "VRBCCP15", "VRBCCP20", "VRBCCP25", "VRSUSPBCCP00",
                      "VRSUSPBCCP15", "VRSUSPBCCP20", "VRSUSPBCCP25", "VRDESCSEST", "VRCALCSEST", "VRDESCSENAT",
                      "VRCALCSENAT", "VRSALFAM", "VRSALMAT"}),
              {E, T, EV, SE, SL, Variant(++seq), Inteiro(b, "indIncid"), Inteiro(b, "codCateg"),
               Valor(b, "basesCp/vrBcCp00"), Valor(b, "basesCp/vrBcCp15"), Valor(b, "basesCp/vrBcCp20"),
               Valor(b, "basesCp/vrBcCp25"), Valor(b, "basesCp/vrSuspBcCp00"), Valor(b, "basesCp/vrSuspBcCp15"),
               Valor(b, "basesCp/vrSuspBcCp20"), Valor(b, "basesCp/vrSuspBcCp25"), Valor(b, "basesCp/vrDescSest"),
               Valor(b, "basesCp/vrCalcSest"), Valor(b, "basesCp/vrDescSenat"), Valor(b, "basesCp/vrCalcSenat"),
               Valor(b, "basesCp/vrSalFam"), Valor(b, "basesCp/vrSalMat")});
    }
    int seq = 0;
    for (const TnXMLNode& cr : est.ChildNodes("infoCREstab"))
      l.Add(Insert("ESOCIALRET5011INFOCRESTAB", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTAB",
                                                 "SEQ", "TPCR", "VRCR", "VRSUSPCR"}),
            {E, T, EV, SE, Variant(++seq), Texto(cr, "tpCR", 6), Valor(cr, "vrCR"), Valor(cr, "vrSuspCR")});
  }
  int seq = 0;
  for (const TnXMLNode& cr : cs.ChildNodes("infoCRContrib"))
    l.Add(Insert("ESOCIALRET5011INFOCRCONTRIB",
                 {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQ", "TPCR", "VRCR", "VRCRSUSP"}),
          {E, T, EV, Variant(++seq), Texto(cr, "tpCR", 6), Valor(cr, "vrCR"), Valor(cr, "vrCRSusp")});
}

// S-5012: the income tax withheld of the period, by monthly revenue code
// (infoCRMen of the simplified layouts, infoCRContrib of the older ones).
void GravarS5012(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5012", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "PERAPUR"}),
        {E, T, EV, Periodo(evt, "ideEvento/perApur")});
  TnXMLNode irrf = evt.ChildNode("infoIRRF");
  if (irrf.IsNull()) return;
  int seq = 0;
  for (const TnXMLNode& cr : irrf.ChildNodes("infoCRMen"))
    l.Add(Insert("ESOCIALRET5012INFOCRMEN",
                 {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQ", "CRMEN", "VRCRMEN"}),
          {E, T, EV, Variant(++seq), Texto(cr, "CRMen", 6), Valor(cr, "vrCRMen")});
  seq = 0;
  for (const TnXMLNode& cr : irrf.ChildNodes("infoCRContrib"))
    l.Add(Insert("ESOCIALRET5012INFOCRCONTRIB",
                 {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQ", "TPCR", "VRCR"}),
          {E, T, EV, Variant(++seq), Texto(cr, "tpCR", 6), Valor(cr, "vrCR")});
}

// S-5003: the worker's FGTS bases of the period; an establishment-lotação
// row per ideLotacao, its workers' contracts and their bases, each base
// under the event it answers.
void GravarS5003(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5003", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "IDEVENTO",
                                            "NRRECARQBASE", "PERAPUR", "TPINSC", "NRINSC", "DTVENC", "CPFTRAB",
                                            "INDAPURACAO"}),
        {E, T, EV, Variant(evt.Attribute("Id")), Texto(evt, "ideEvento/nrRecArqBase", 40),
         Periodo(evt, "ideEvento/perApur"), Inteiro(evt, "ideEmpregador/tpInsc"),
         Texto(evt, "ideEmpregador/nrInsc", 20), Periodo(evt, "infoFGTS/dtVenc"), Texto(evt, "ideTrabalhador/cpfTrab", 11),
         Inteiro(evt, "ideEvento/indApuracao")});
  TnXMLNode fgts = evt.ChildNode("infoFGTS");
  if (fgts.IsNull()) return;
  int seqLot = 0, seqTrab = 0;
  for (const TnXMLNode& est : fgts.ChildNodes("ideEstab"))
    for (const TnXMLNode& lot : est.ChildNodes("ideLotacao")) {
      const Variant SL(++seqLot);
      l.Add(Insert("ESOCIALRET5003IDEESTABLOT", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO",
                                                 "TPINSC", "NRINSC", "CODLOTACAO"}),
            {E, T, EV, SL, Inteiro(est, "tpInsc"), Texto(est, "nrInsc", 20), Texto(lot, "codLotacao", 30)});
      for (const TnXMLNode& trab : lot.ChildNodes("infoTrabFGTS")) {
        const Variant ST(++seqTrab);
        l.Add(Insert("ESOCIALRET5003INFOTRABFGTS", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO",
                                                    "SEQESTABLOT", "MATRICULA", "CODCATEG"}),
              {E, T, EV, ST, SL, Texto(trab, "matricula", 30), Inteiro(trab, "codCateg")});
        int seq = 0;
        TnXMLNode bases = trab.ChildNode("infoBaseFGTS");
        for (const TnXMLNode& b : bases.IsNull() ? std::vector<TnXMLNode>() : bases.ChildNodes("basePerApur"))
          l.Add(Insert("ESOCIALRET5003BASEPERAPUR", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "SEQESTABLOT",
                                                     "SEQINFOTRABFGTS", "SEQEVENTO", "EVENTO", "TPVALOR", "REMFGTS",
                                                     "DPSFGTS", "INDINCID"}),
                {E, T, SL, ST, Variant(++seq), EV, Inteiro(b, "tpValor"), Valor(b, "remFGTS"), Valor(b, "dpsFGTS"),
                 Inteiro(b, "indIncid")});
      }
    }
}

// The income-tax totals of a revenue code (totApurMen of a demonstrative,
// consolidApurMen of the worker's period): the same elements in both, each
// stored in the column of its name in upper case.
const char* const kElementosApurMen[] = {
    "CRMen",          "vlrRendTrib",       "vlrRendTrib13",    "vlrPrevOficial",     "vlrPrevOficial13",
    "vlrCRMen",       "vlrCR13Men",        "vlrParcIsenta65",  "vlrParcIsenta65Dec", "vlrDiarias",
    "vlrAjudaCusto",  "vlrIndResContrato", "vlrAbonoPec",      "vlrRendMoleGrave",   "vlrRendMoleGrave13",
    "vlrAuxMoradia",  "vlrBolsaMedico",    "vlrBolsaMedico13", "vlrJurosMora",       "vlrIsenOutros",
    "descRendimento"};

// INSERT of `tabela` with the key columns, then the revenue-code columns.
std::string InsertApurMen(const char* tabela, std::vector<const char*> chave) {
  std::string c, v;
  for (const char* col : chave) {
    c += (c.empty() ? "" : ", ") + std::string(col);
    v += (v.empty() ? ":" : ", :") + std::string(col);
  }
  for (const char* elemento : kElementosApurMen) {
    const std::string col = UpperCase(elemento);
    c += ", " + col;
    v += ", :" + col;
  }
  return "INSERT INTO " + std::string(tabela) + " (" + c + ") VALUES (" + v + ")";
}
void ValoresApurMen(std::vector<Variant>& valores, const TnXMLNode& n, std::size_t largura) {
  valores.push_back(Texto(n, "CRMen", 6));
  for (std::size_t k = 1; k + 1 < std::size(kElementosApurMen); ++k) valores.push_back(Valor(n, kElementosApurMen[k]));
  valores.push_back(Texto(n, "descRendimento", largura));
}

// S-5002: the income tax of the worker's payments answered for an S-1210,
// by demonstrative (its kinds of income and its monthly and daily totals)
// and consolidated by revenue code. The complementary data of the return
// (dependants, health plans, suspended-tax processes, RRA, payments abroad)
// is not kept.
void GravarS5002(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5002", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "IDEVENTO",
                                            "NRRECARQBASE", "PERAPUR", "TPINSC", "NRINSC", "CPFBENEF"}),
        {E, T, EV, Variant(evt.Attribute("Id")), Texto(evt, "ideEvento/nrRecArqBase", 40),
         Periodo(evt, "ideEvento/perApur"), Inteiro(evt, "ideEmpregador/tpInsc"), Texto(evt, "ideEmpregador/nrInsc", 20),
         Texto(evt, "ideTrabalhador/cpfBenef", 11)});
  TnXMLNode trab = evt.ChildNode("ideTrabalhador");
  if (trab.IsNull()) return;
  int seqDm = 0;
  for (const TnXMLNode& dm : trab.ChildNodes("dmDev")) {
    const Variant SD(++seqDm);
    l.Add(Insert("ESOCIALRET5002DMDEV", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO", "PERREF",
                                         "IDEDMDEV", "TPPGTO", "DTPGTO", "CODCATEG"}),
          {E, T, EV, SD, Texto(dm, "perRef", 7), Texto(dm, "ideDmDev", 30), Inteiro(dm, "tpPgto"), Data(dm, "dtPgto"),
           Inteiro(dm, "codCateg")});
    int seq = 0;
    for (const TnXMLNode& ir : dm.ChildNodes("infoIR"))
      l.Add(Insert("ESOCIALRET5002INFOIR", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQDMDEV", "SEQ",
                                            "TPINFOIR", "VALOR", "DESCRENDIMENTO"}),
            {E, T, EV, SD, Variant(++seq), Inteiro(ir, "tpInfoIR"), Valor(ir, "valor"), Texto(ir, "descRendimento", 100)});
    seq = 0;
    for (const TnXMLNode& men : dm.ChildNodes("totApurMen")) {
      std::vector<Variant> v{E, T, EV, SD, Variant(++seq)};
      ValoresApurMen(v, men, 255);
      l.Add(InsertApurMen("ESOCIALRET5002TOTAPURMEN",
                          {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQDMDEV", "SEQ"}),
            std::move(v));
    }
    seq = 0;
    for (const TnXMLNode& dia : dm.ChildNodes("totApurDia"))
      l.Add(Insert("ESOCIALRET5002TOTAPURDIA", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQDMDEV", "SEQ",
                                                "PERAPURDIA", "CRDIA", "FRMTRIBUT", "PAISRESIDEXT", "VLRPAGODIA",
                                                "VLRCRDIA"}),
            {E, T, EV, SD, Variant(++seq), Inteiro(dia, "perApurDia"), Texto(dia, "CRDia", 6),
             Texto(dia, "frmTribut", 2), Texto(dia, "paisResidExt", 3), Valor(dia, "vlrPagoDia"),
             Valor(dia, "vlrCRDia")});
  }
  TnXMLNode tot = trab.ChildNode("totInfoIR");
  int seq = 0;
  for (const TnXMLNode& c : tot.IsNull() ? std::vector<TnXMLNode>() : tot.ChildNodes("consolidApurMen")) {
    std::vector<Variant> v{E, T, EV, Variant(++seq)};
    ValoresApurMen(v, c, 1000);
    l.Add(InsertApurMen("ESOCIALRET5002CONSOLIDAPUR", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQ"}),
          std::move(v));
  }
}

// S-5013: the company's FGTS of the period answered for an S-1299; a row
// per establishment-lotação with the bases of the period and of earlier
// periods.
void GravarS5013(TLinhas& l, int empresa, const TEventoRetorno& ev, const TnXMLNode& evt) {
  const Variant E(empresa), T(static_cast<long long>(ev.Transacao)), EV(ev.Evento);
  l.Add(Insert("ESOCIALEVENTORETORNO5013", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "IDEVENTO",
                                            "NRRECARQBASE", "INDAPURACAO", "PERAPUR", "TPINSC", "NRINSC",
                                            "INDEXISTINFO"}),
        {E, T, EV, Variant(evt.Attribute("Id")), Texto(evt, "infoFGTS/nrRecArqBase", 40),
         Inteiro(evt, "ideEvento/indApuracao"), Periodo(evt, "ideEvento/perApur"), Inteiro(evt, "ideEmpregador/tpInsc"),
         Texto(evt, "ideEmpregador/nrInsc", 20), Inteiro(evt, "infoFGTS/indExistInfo")});
  TnXMLNode fgts = evt.ChildNode("infoFGTS");
  if (fgts.IsNull()) return;
  int seqLot = 0;
  for (const TnXMLNode& est : fgts.ChildNodes("ideEstab"))
    for (const TnXMLNode& lot : est.ChildNodes("ideLotacao")) {
      const Variant SL(++seqLot);
      l.Add(Insert("ESOCIALRET5013IDEESTABLOT", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQEVENTO",
                                                 "TPINSC", "NRINSC", "CODLOTACAO", "TPLOTACAO", "TPINSCLOTACAO",
                                                 "NRINSCLOTACAO"}),
            {E, T, EV, SL, Inteiro(est, "tpInsc"), Texto(est, "nrInsc", 20), Texto(lot, "codLotacao", 30),
             Texto(lot, "tpLotacao", 2), Inteiro(lot, "tpInsc"), Texto(lot, "nrInsc", 20)});
      TnXMLNode bases = lot.ChildNode("infoBaseFGTS");
      if (bases.IsNull()) continue;
      int seq = 0;
      for (const TnXMLNode& b : bases.ChildNodes("basePerApur"))
        l.Add(Insert("ESOCIALRET5013BASEPERAPUR", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO", "SEQESTABLOT",
                                                   "SEQ", "TPVALOR", "INDINCID", "BASEFGTS", "VRFGTS", "NOTAFT",
                                                   "NATRUBR"}),
              {E, T, EV, SL, Variant(++seq), Inteiro(b, "tpValor"), Inteiro(b, "indIncid"), Valor(b, "baseFGTS"),
               Valor(b, "vrFGTS"), Texto(b, "notAFT", 9), Inteiro(b, "natRubr")});
      seq = 0;
      for (const TnXMLNode& ant : bases.ChildNodes("infoBasePerAntE")) {
        const Variant perRef = Periodo(ant, "perRef"), acordo = Texto(ant, "tpAcConv", 1);
        for (const TnXMLNode& b : ant.ChildNodes("basePerAntE"))
          l.Add(Insert("ESOCIALRET5013BASEPERANTE", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "EVENTO",
                                                     "SEQESTABLOT", "SEQ", "PERREF", "TPACCONV", "TPVALORE",
                                                     "INDINCIDE", "BASEFGTSE", "VRFGTSE"}),
                {E, T, EV, SL, Variant(++seq), perRef, acordo, Inteiro(b, "tpValorE"), Inteiro(b, "indIncidE"),
                 Valor(b, "baseFGTSE"), Valor(b, "vrFGTSE")});
      }
    }
}

std::string Sem(std::string_view origem) { return origem.empty() ? std::string() : " (" + std::string(origem) + ")"; }

}  // namespace

void RecusarDeclaracaoDTD(std::string_view texto, std::string_view origem) {
  const std::string maiusculo = UpperCase(std::string(texto.substr(0, std::min<std::size_t>(texto.size(), 1 << 20))));
  for (const char* proibido : {"<!DOCTYPE", "<!ENTITY"}) {
    const auto pos = maiusculo.find(proibido);
    if (pos == std::string::npos) continue;
    int linha = 1;
    for (std::size_t k = 0; k < pos; ++k)
      if (texto[k] == '\n') ++linha;
    throw EXMLValor("XML recusado" + Sem(origem) + ": declarações DOCTYPE e ENTITY não são aceitas (linha " +
                    std::to_string(linha) + ")");
  }
}

void TControleEventoRetorno::Executar(std::string_view xml, TnFraProgresso* progresso) {
  RecusarDeclaracaoDTD(xml, {});
  TnXMLDocument doc;
  doc.LoadFromText(xml);
  Executar(doc, progresso);
}

void TControleEventoRetorno::Executar(const TnXMLDocument& documento, TnFraProgresso* progresso) {
  FEventosAtualizados = 0;
  FEventosDoDocumento = 0;
  FIdsNaoEncontrados.clear();
  FRecusados.clear();
  TnXMLNode raiz = documento.DocumentElement();
  TnXMLNode lote = raiz.IsNull() ? TnXMLNode() : raiz.ChildNode("retornoProcessamentoLoteEventos");
  if (raiz.IsNull() || raiz.LocalName() != "eSocial" || lote.IsNull())
    throw EXMLValor("O XML não é um retorno de processamento de lote de eventos do eSocial.");
  TnXMLNode retornos = lote.ChildNode("retornoEventos");
  std::vector<TnXMLNode> eventos = retornos.IsNull() ? std::vector<TnXMLNode>() : retornos.ChildNodes("evento");
  FEventosDoDocumento = static_cast<int>(eventos.size());
  if (progresso != nullptr)
    progresso->ConfigurarProgressoParcial(static_cast<long long>(eventos.size()),
                                          "Importando Eventos de Retornos (S-5001 a S-5013)");

  // The company's transactions of the events, by Id (one query per 50 Ids).
  std::map<std::string, TEventoRetorno> transacoes;
  for (std::size_t i = 0; i < eventos.size(); i += 50) {
    std::vector<Variant> valores{Variant(FCodigoEmpresa)};
    const std::size_t ate = std::min(eventos.size(), i + 50);
    for (std::size_t k = i; k < ate; ++k) {
      const std::string id = eventos[k].Attribute("Id");
      if (id.empty()) throw EXMLValor("Evento sem o atributo Id no retorno do lote.");
      valores.emplace_back(id);
    }
    const std::string lista = CondicaoChaves("CODIGOEMPRESA", "IDEVENTO", "I", i, ate);
    // each Id looked up by the index (an IN list would scan the company)
    auto ds = ExecutarSQL("SELECT IDEVENTO, CODIGOESOCIALTRANSACAO, EVENTO FROM ESOCIALTRANSACAO WHERE (" + lista +
                              ") AND OPERACAO <> 6 ORDER BY CODIGOESOCIALTRANSACAO",
                          Variant(valores));
    for (ds->First(); !ds->Eof(); ds->Next())
      transacoes[ds->FieldByName("IDEVENTO")->AsString()] = {ds->FieldByName("CODIGOESOCIALTRANSACAO")->AsLargeInt(),
                                                            ds->FieldByName("EVENTO")->AsString()};
  }

  // The events that already carry return rows: only theirs are deleted
  // before the new ones are written.
  std::set<std::int64_t> comRetorno;
  std::vector<std::int64_t> codigos;
  for (const auto& [id, ev] : transacoes) codigos.push_back(ev.Transacao);
  for (std::size_t i = 0; i < codigos.size(); i += 50) {
    std::vector<Variant> valores{Variant(FCodigoEmpresa)};
    const std::size_t ate = std::min(codigos.size(), i + 50);
    for (std::size_t k = i; k < ate; ++k) valores.emplace_back(static_cast<long long>(codigos[k]));
    const std::string lista = CondicaoChaves("CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "T", i, ate);
    std::string sql;
    for (const char* tabela : {"ESOCIALEVENTORETORNO5001", "ESOCIALEVENTORETORNO5011", "ESOCIALRET5011INFOCRCONTRIB",
                               "ESOCIALEVENTORETORNO5012", "ESOCIALRET5012INFOCRMEN", "ESOCIALEVENTORETORNO5003",
                               "ESOCIALEVENTORETORNO5002", "ESOCIALEVENTORETORNO5013", "ESOCIALTRANSACAORETORNO"})
      sql += std::string(sql.empty() ? "" : " UNION ") + "SELECT CODIGOESOCIALTRANSACAO FROM " + tabela + " WHERE " +
             lista;
    auto ds = ExecutarSQL(sql, Variant(valores));
    for (ds->First(); !ds->Eof(); ds->Next()) comRetorno.insert(ds->Fields(0)->AsLargeInt());
  }

  TLinhas apagar, atualizar, ocorrencias, totais;
  std::vector<std::int64_t> exclusoes;
  const Variant E(FCodigoEmpresa);
  for (const TnXMLNode& evento : eventos) {
    const std::string id = evento.Attribute("Id");
    const auto achado = transacoes.find(id);
    if (achado != transacoes.end()) {
      const TEventoRetorno& ev = achado->second;
      const Variant T(static_cast<long long>(ev.Transacao));
      TnXMLNode interno = PrimeiroFilho(evento.ChildNode("retornoEvento")).ChildNode("retornoEvento");
      if (interno.IsNull())
        throw EXMLValor("O retorno do evento " + id + " não tem o elemento retornoEvento/eSocial/retornoEvento.");
      const std::int64_t codigo = interno.GetInteger("processamento/cdResposta");
      const std::string recibo = Trim(interno.Value("recibo/nrRecibo"));
      if (comRetorno.count(ev.Transacao)) {
        for (const char* tabela : kTabelasRetorno)
          apagar.Add("DELETE FROM " + std::string(tabela) +
                         " WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                     {E, T});
        apagar.Add("DELETE FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                   {E, T});
      }
      if (codigo == 201 || codigo == 202) {
        atualizar.Add("UPDATE ESOCIALTRANSACAO SET STATUS = :S, RECIBO = :R, CODIGORESPOSTAESOCIAL = :C WHERE "
                      "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                      {Variant(codigo == 201 ? 8 : 15), Variant(CortarUtf8(recibo, 60)),
                       Variant(std::to_string(codigo)), E, T});
        if (ev.Evento == "S-3000") exclusoes.push_back(ev.Transacao);
      } else if (codigo >= 300) {
        atualizar.Add("UPDATE ESOCIALTRANSACAO SET STATUS = :S, RECIBO = :R, CODIGORESPOSTAESOCIAL = :C WHERE "
                      "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :T",
                      {Variant(3), Variant::Null(), Variant(std::to_string(codigo)), E, T});
        FRecusados.push_back({ev.Transacao,
                              Trim(ev.Evento),
                              id,
                              codigo,
                              Trim(interno.Value("processamento/descResposta")),
                              {}});
      }
      int seq = 0;
      TnXMLNode lista = interno.Node("processamento/ocorrencias");
      for (const TnXMLNode& o : lista.IsNull() ? std::vector<TnXMLNode>() : lista.ChildNodes("ocorrencia")) {
        if (codigo >= 300) {
          const std::string local = Trim(o.Value("localizacao"));
          FRecusados.back().Ocorrencias.push_back(Trim(o.Value("codigo")) + " " + Trim(o.Value("descricao")) +
                                                  (local.empty() ? "" : " (" + local + ")"));
        }
        ocorrencias.Add(Insert("ESOCIALTRANSACAORETORNO", {"CODIGOEMPRESA", "CODIGOESOCIALTRANSACAO", "SEQ", "TIPO",
                                                           "CODIGO", "DESCRICAO", "LOCALIZACAO"}),
                        {E, T, Variant(++seq), Inteiro(o, "tipo"), Inteiro(o, "codigo"), Texto(o, "descricao", 1000),
                         Texto(o, "localizacao", 500)});
      }
      for (const TnXMLNode& tot : evento.ChildNodes("tot")) {
        const std::string tipo = tot.Attribute("tipo");
        const auto esperado = kElementoTotal.find(tipo);
        if (esperado == kElementoTotal.end()) continue;  // totals of other kinds are not kept
        // a total of a known kind must carry its own event: another one
        // would be read into the wrong tables
        TnXMLNode doc = PrimeiroFilho(tot);
        TnXMLNode evt = PrimeiroFilho(doc);
        if (doc.IsNull() || doc.LocalName() != "eSocial" || evt.IsNull() || evt.LocalName() != esperado->second)
          throw EXMLValor("O totalizador " + tipo + " do evento " + id + " não traz o evento " + esperado->second +
                          (evt.IsNull() ? std::string(".") : " (traz " + evt.LocalName() + ")."));
        if (tipo == "S5001") GravarS5001(totais, FCodigoEmpresa, ev, evt);
        else if (tipo == "S5002") GravarS5002(totais, FCodigoEmpresa, ev, evt);
        else if (tipo == "S5003") GravarS5003(totais, FCodigoEmpresa, ev, evt);
        else if (tipo == "S5011") GravarS5011(totais, FCodigoEmpresa, ev, evt);
        else if (tipo == "S5012") GravarS5012(totais, FCodigoEmpresa, ev, evt);
        else GravarS5013(totais, FCodigoEmpresa, ev, evt);
      }
      ++FEventosAtualizados;
    } else {
      FIdsNaoEncontrados.push_back(id);
    }
    if (progresso != nullptr) progresso->IncProgressoParcial();
  }

  TTransacao t;
  apagar.Gravar();
  atualizar.Gravar();
  ocorrencias.Gravar();
  totais.Gravar();
  for (std::int64_t s3000 : exclusoes) MoverTransacaoOriginalParaStatusExclusao(FCodigoEmpresa, s3000);
  t.Commit();
}

void ReagendarLote(int empresa, std::int64_t lote) {
  const Variant E(empresa), L(static_cast<long long>(lote));
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 0, CODIGOESOCIALTRANSACAOLOTE = NULL WHERE "
                    "CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAOLOTE = :L AND OPERACAO <> 6 AND "
                    "STATUS NOT IN (2, 5, 8, 9, 13, 15)",
                    VarArrayOf({E, L}));
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 2 WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :L",
                    VarArrayOf({E, L}));
}

void MoverTransacaoOriginalParaStatusExclusao(int empresa, std::int64_t transacaoS3000) {
  auto d = ExecutarSQL(
      "SELECT CODIGOESOCIALTRANSACAOEXC FROM ESOCIALDADOSS3000 WHERE CODIGOEMPRESA = :E AND "
      "CODIGOESOCIALTRANSACAO = :T",
      VarArrayOf({empresa, static_cast<long long>(transacaoS3000)}));
  if (d->IsEmpty() || d->Fields(0)->IsNull()) return;
  // The event is gone with every receipt of it: the rectifications it
  // rectified too (each an earlier receipt of the same event), so that none
  // counts as in force and none is excluded a second time.
  std::set<std::int64_t> vistos;
  for (std::int64_t c = d->Fields(0)->AsLargeInt(); c != 0 && vistos.insert(c).second;) {
    auto t = ExecutarSQL(
        "SELECT CODIGOESOCIALTRANSACAORETIF, STATUS FROM ESOCIALTRANSACAO WHERE CODIGOEMPRESA = :E AND "
        "CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({empresa, static_cast<long long>(c)}));
    if (t->IsEmpty()) break;
    const int status = t->Fields(1)->AsInteger();
    bool processada = vistos.size() == 1;  // the one the S-3000 names, whatever it was
    for (TneSocialStatusTransacao p : StatusProcessados())
      processada = processada || status == static_cast<int>(p);
    if (!processada) break;
    ExecutarSQLDireto(
        "UPDATE ESOCIALTRANSACAO SET STATUS = 9 WHERE CODIGOEMPRESA = :E AND CODIGOESOCIALTRANSACAO = :C",
        VarArrayOf({empresa, static_cast<long long>(c)}));
    c = t->Fields(0)->IsNull() ? 0 : t->Fields(0)->AsLargeInt();
  }
}

}  // namespace pl

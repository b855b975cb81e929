/*
 * Tells whether a recalculation really changed the rows of each payroll, vacation receipt or
 * termination. LerLinhasDasFontes reads the rows of a window, groups them by source key and
 * reduces each group to one digest for charges and one for IRRF. It has to run before and after
 * the recalculation with the same window, and MarcarFontesIguais then compares the two results for
 * each source. The comparison works by key text, so the keys built while reading and those built
 * from a source must be identical.
 */
#include "wagecore/results/nmoxOLinhasDasFontes.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/FieldType.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace {

pl::Variant Data(pl::TDateTime d) { return pl::Variant::FromDate(pl::DateOf(d)); }

// A date of zero or less becomes "-", the same text Campo gives a NULL, so keys from both origins
// agree.
std::string Iso(pl::TDateTime d) { return d > 0 ? pl::FormatDateTime("yyyy-mm-dd", d) : std::string("-"); }

std::string Maiusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// What each run draws anew (sequences, keys, who and when): never a change.
bool Sorteada(const std::string& coluna) {
  static const std::set<std::string> kSorteadas = {"SEQ", "CODIGOUSUARIO", "SEQCALCULO", "IDFPC",
                                                   "CHAVEDEBITOFOLHA"};
  // Names are expected in capitals; the prefixes also catch longer names such as DATAHORALCTO.
  return kSorteadas.count(coluna) != 0 || coluna.rfind("DATAHORA", 0) == 0 ||
         coluna.rfind("GEROUTRANSACAO", 0) == 0;
}

// The rows of each source, as text, in the two groups of a digest.
struct TLinhas {
  // A multiset sorts its rows and keeps duplicates, so the order in which the database returns
  // them does not affect the digest, but a repeated row does.
  std::map<std::string, std::multiset<std::string>> Encargos, IRRF;
};

std::string Campo(pl::TnClientDataSet& ds, const char* nome) {
  const pl::TField* f = ds.FieldByName(nome);
  if (f->IsNull()) return "-";
  return pl::IsDateFieldType(f->DataType()) ? Iso(f->AsDateTime()) : f->AsString();
}

// Reads `sql` (every column) into `grupo`, each row under the key `chave`
// gives it ("" leaves it out).
void Ler(const std::string& sql, const pl::Variant& valores,
         std::map<std::string, std::multiset<std::string>>& grupo, const std::string& tabela,
         const std::function<std::string(pl::TnClientDataSet&)>& chave) {
  auto ds = pl::ExecutarSQL(sql, valores);
  std::vector<int> colunas;
  // The statements select every column, so a column added to a table enters the comparison by
  // itself unless Sorteada excludes it.
  for (int i = 0; i < ds->FieldCount(); ++i)
    if (!Sorteada(Maiusculas(ds->Fields(i)->FieldName()))) colunas.push_back(i);
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string k = chave(*ds);
    if (k.empty()) continue;
    // The table name leads the text, so equal values in two tables remain distinct rows.
    std::string linha = tabela;
    for (int i : colunas)
      linha += "|" + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
    grupo[k].insert(std::move(linha));
  }
}

std::uint64_t Digesto(const std::multiset<std::string>* linhas) {
  // FNV-1a over the rows in order.
  std::uint64_t h = 1469598103934665603ULL;
  auto mais = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ULL;
  };
  if (linhas != nullptr)
    for (const std::string& l : *linhas) {
      for (char c : l) mais(static_cast<unsigned char>(c));
      // The row end is hashed too, so rows "ab" and "c" do not feed the same bytes as "a" and
      // "bc".
      mais('\n');
    }
  return h;
}

std::string DoContrato(pl::TnClientDataSet& ds) { return ds.FieldByName("CODIGOFUNCCONTR")->AsString(); }

}  // namespace

// Must build the same text as the key lambdas in LerLinhasDasFontes, or the lookup in
// MarcarFontesIguais misses. Contract 12 with complement 1 gives "T 12 1"; a receipt without a
// positive sequence counts as 1, as a NULL one does when read.
std::string ChaveLinhasDaFonte(const TnFonteAlterada& f) {
  switch (f.Tipo) {
    case TnTipoFonte::ReciboFerias:
      return "R " + std::to_string(f.Contrato) + " " + Iso(f.DataInicialPerAquis) + " " +
             Iso(f.DataInicialFerias) + " " + std::to_string(f.SeqRecibo > 0 ? f.SeqRecibo : 1);
    case TnTipoFonte::Rescisao:
      return "T " + std::to_string(f.Contrato) + " " + std::to_string(f.Complementar);
    case TnTipoFonte::Periodo:
      break;
  }
  return "P " + std::to_string(f.Contrato);
}

TnLinhasDasFontes LerLinhasDasFontes(const TnJanelaLinhas& j) {
  TLinhas l;
  const pl::Variant doPeriodo({j.Empresa, j.Periodo});
  const bool ferias = j.Tipo == tncfFerias || j.Tipo == tncfFeriasColet;
  const bool rescisao = j.Tipo == tncfRescisao || j.Tipo == tncfRescisaoCompl;
  // The period's tax rows, bases and charges, by contract: a payroll's own;
  // a receipt's or a termination's beside its own results.
  const char* const prefixo = ferias || rescisao ? "C " : "P ";
  auto porContrato = [prefixo](pl::TnClientDataSet& ds) { return prefixo + DoContrato(ds); };
  for (const char* tabela : {"IMPOSTOCALCULO", "CALCULOESOCIAL", "CALCULOENCARGOS"})
    Ler(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P",
        doPeriodo, l.Encargos, tabela, porContrato);
  if (ferias) {
    const pl::Variant datas({j.Empresa, Data(j.Inicio), Data(j.Fim)});
    auto doRecibo = [](pl::TnClientDataSet& ds) {
      const std::string seq = ds.FieldByName("SEQRECIBOFERIAS")->IsNull()
                                  ? std::string("1")
                                  : ds.FieldByName("SEQRECIBOFERIAS")->AsString();
      return "R " + DoContrato(ds) + " " + Campo(ds, "DATAINICIAL") + " " + Campo(ds, "DATAINICIALFERIAS") +
             " " + seq;
    };
    Ler("SELECT * FROM FERIASEVENTO WHERE CODIGOEMPRESA = :E AND DATAINICIALFERIAS BETWEEN :I AND :T", datas,
        l.Encargos, "FERIASEVENTO", doRecibo);
    Ler("SELECT * FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND DATAINICIALFERIAS BETWEEN :I AND :T", datas,
        l.IRRF, "IRRFFOLHA", doRecibo);
  } else if (rescisao) {
    const pl::Variant numero({j.Empresa, j.Complementar});
    // The queries already filter by COMPLEMENTAR, so the key takes the number asked for; this also
    // covers IRRF rows where the column is NULL and counts as 0.
    auto daRescisao = [&j](pl::TnClientDataSet& ds) {
      return "T " + DoContrato(ds) + " " + std::to_string(j.Complementar);
    };
    for (const char* tabela : {"RESCISAOEVENTO", "CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS"})
      Ler(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = :E AND COMPLEMENTAR = :K", numero,
          l.Encargos, tabela, daRescisao);
    Ler("SELECT * FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND ORIGEMIRRF IN (8, 9) AND "
        "COALESCE(COMPLEMENTAR, 0) "
        "= :K",
        numero, l.IRRF, "IRRFFOLHA", daRescisao);
  } else {
    Ler("SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P", doPeriodo,
        l.Encargos, "CALCULOEVENTO", porContrato);
    Ler("SELECT * FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P", doPeriodo,
        l.Encargos, "FERIASEVDCTO", porContrato);
    Ler("SELECT * FROM IRRFFOLHA WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P", doPeriodo, l.IRRF,
        "IRRFFOLHA", porContrato);
  }
  // A receipt's or a termination's digest holds its contract's rows of the
  // period too.
  TnLinhasDasFontes r;
  std::set<std::string> chaves;
  // Keys come from both groups, so a source with IRRF rows alone still gets its digests. A "C "
  // group is no source by itself and gives no entry.
  for (const auto* g : {&l.Encargos, &l.IRRF})
    for (const auto& [k, v] : *g)
      if (k.rfind("C ", 0) != 0) chaves.insert(k);
  for (const std::string& k : chaves) {
    // A copy, so the contract's rows can be added here and again for another receipt of the same
    // contract.
    std::multiset<std::string> encargos;
    if (const auto it = l.Encargos.find(k); it != l.Encargos.end()) encargos = it->second;
    if (k.rfind("P ", 0) != 0) {
      // The contract lies between the two-character prefix and the next space: in "T 12 1" that
      // space is at 4, so 4 - 2 = 2 characters give "12".
      const std::string contrato = k.substr(2, k.find(' ', 2) - 2);
      if (const auto it = l.Encargos.find("C " + contrato); it != l.Encargos.end())
        encargos.insert(it->second.begin(), it->second.end());
    }
    const auto irrf = l.IRRF.find(k);
    r[k] = {Digesto(&encargos), Digesto(irrf == l.IRRF.end() ? nullptr : &irrf->second)};
  }
  if (!ferias && !rescisao) {
    auto anuais = pl::ExecutarSQL(
        "SELECT DISTINCT CODIGOFUNCCONTR FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P "
        "AND INDAPURACAO = 2",
        doPeriodo);
    for (anuais->First(); !anuais->Eof(); anuais->Next())
      if (const auto it = r.find("P " + anuais->Fields(0)->AsString()); it != r.end())
        it->second.EncargosAnuais = true;
  }
  return r;
}

bool EmpresaTemDebitosApurados(int empresa) {
  // A fresh result already at its end has no rows; the second table is queried when the first has
  // none.
  for (const char* tabela : {"DEBITOFEDERAL", "DEBITOFGTS"})
    if (!pl::ExecutarSQL(std::string("SELECT 1 FROM ") + tabela +
                             " WHERE CODIGOEMPRESA = :E AND CHAVEORIGEM LIKE 'MOX-%'",
                         pl::Variant(empresa))
             ->Eof())
      return true;
  return false;
}

void MarcarFontesIguais(const TnLinhasDasFontes& antes, const TnLinhasDasFontes& depois,
                        std::vector<TnFonteAlterada>& fontes) {
  // A source absent on one side is compared as having no rows, so one absent on both counts as
  // equal.
  const TnLinhasDaFonte vazia{Digesto(nullptr), Digesto(nullptr)};
  for (TnFonteAlterada& f : fontes) {
    const std::string k = ChaveLinhasDaFonte(f);
    const auto a = antes.find(k), d = depois.find(k);
    // Set before removed sources are skipped, so these also carry the earlier annual flag; their
    // two equality marks stay as the caller left them.
    if (a != antes.end() && f.Tipo == TnTipoFonte::Periodo) f.EncargosAnuaisAntes = a->second.EncargosAnuais;
    if (f.Removida) continue;
    const TnLinhasDaFonte& x = a == antes.end() ? vazia : a->second;
    const TnLinhasDaFonte& y = d == depois.end() ? vazia : d->second;
    f.EncargosIguais = x.Encargos == y.Encargos;
    f.IRRFIgual = x.IRRF == y.IRRF;
  }
}

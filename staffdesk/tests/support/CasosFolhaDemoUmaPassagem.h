#pragma once
// A correction is a second pass: after it, the stored results equal what one
// pass on a fresh copy of the corrected data leaves, in every month and
// table it touches. One table of sources (a monthly payroll beside a
// vacation, a vacation receipt, a termination, the 13th) by correction
// (calculated again with nothing changed, an input changed, dates moved
// inside the month, moved to another month, withdrawn): copy B takes the
// corrected data and one pass; copy A the first pass, the correction and
// the clerk's road (the periods the notices name, in their order); every
// row of the company's result tables must be the same in both, the run
// stamps and the numbering drawn anew masked. Included by the Firebird and
// PostgreSQL programs after CasosFolhaDemoCorrecoes.h.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "staffdesk/tests/support/CasosFolhaDemoCorrecoes.h"
#include "staffdesk/tests/support/CasosFolhaDemoSomaDoMes.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste_demo {

// A source's name in the tables' own terms: "P 2 14" a contract's results
// of a period, "R 2 2024-06-15 2026-03-16 1" a vacation receipt, "T 3 0" a
// termination (or its complement).
inline std::string NomeFonte(char tipo, const std::vector<std::string>& partes) {
  std::string r(1, tipo);
  for (const std::string& p : partes) r += " " + p;
  return r;
}

inline std::string DataIso(const pl::TField& f) { return pl::FormatDateTime("yyyy-mm-dd", f.AsDateTime()); }

// Every stored result of the company by its source, with its rows (the
// events and the vacation shares a month shows, the receipt's and the
// termination's events), column by column.
inline std::map<std::string, std::multiset<std::string>> LinhasPorFonte(int empresa) {
  std::map<std::string, std::multiset<std::string>> r;
  auto ler = [&](const std::string& sql, int chaves, auto nome) {
    const bool junta = sql.find(" X ") != std::string::npos;
    auto ds =
        pl::ExecutarSQL(sql + " WHERE " + (junta ? "X." : "") + "CODIGOEMPRESA = " + std::to_string(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha;
      for (int i = chaves; i < ds->FieldCount(); ++i)
        linha += (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString()) + ";";
      r[nome(*ds)].insert(linha);
    }
  };
  auto periodo = [](pl::TnClientDataSet& ds) {
    return NomeFonte('P', {ds.Fields(0)->AsString(), ds.Fields(1)->AsString()});
  };
  ler("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO, REFEREVENTO, BASEEVENTO FROM "
      "CALCULOEVENTO",
      2, periodo);
  ler("SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO, DATAINICIALFERIAS, CODIGOEVENTO, VALOREVENTO, REFEREVENTO "
      "FROM FERIASEVDCTO",
      2, periodo);
  // The receipts a termination writes (kind 3) are its own, and so are the
  // rows of one whose row moved (no receipt, after the dismissal).
  ler("SELECT X.CODIGOFUNCCONTR, X.DATAINICIAL, X.DATAINICIALFERIAS, X.SEQRECIBOFERIAS, "
      "CASE WHEN R.TIPORECIBO IS NULL AND X.DATAINICIALFERIAS > T.DATARESC THEN 3 ELSE R.TIPORECIBO END, "
      "X.DATAINICIALFERIAS, X.CODIGOEVENTO, X.VALOREVENTO, X.REFEREVENTO, X.BASEEVENTO FROM FERIASEVENTO X "
      "LEFT JOIN RECIBOFERIAS R ON R.CODIGOEMPRESA = X.CODIGOEMPRESA AND R.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND "
      "R.DATAINICIAL = X.DATAINICIAL AND R.DATAINICIALFERIAS = X.DATAINICIALFERIAS AND R.SEQRECIBOFERIAS = "
      "X.SEQRECIBOFERIAS LEFT JOIN RESCISAO T ON T.CODIGOEMPRESA = X.CODIGOEMPRESA AND T.CODIGOFUNCCONTR = "
      "X.CODIGOFUNCCONTR AND T.COMPLEMENTAR = 0",
      5, [](pl::TnClientDataSet& ds) {
        if (!ds.Fields(4)->IsNull() && ds.Fields(4)->AsInteger() == 3)
          return NomeFonte('T', {ds.Fields(0)->AsString(), "0"});
        return NomeFonte('R', {ds.Fields(0)->AsString(), DataIso(*ds.Fields(1)), DataIso(*ds.Fields(2)),
                               ds.Fields(3)->AsString()});
      });
  // The charges a run calculates of the contract's events of a period are
  // the period's (a termination's and a complement's, of their own rows,
  // are told by those).
  ler("SELECT X.CODIGOFUNCCONTR, X.CODIGOPERCALCULO, X.CODIGOIMPOSTO, X.VARIACAOIMPOSTO, X.INDAPURACAO, X.REGRA, "
      "X.ALIQUOTA, X.BASECALCULO, X.VALOR FROM CALCULOENCARGOS X JOIN (SELECT DISTINCT CODIGOEMPRESA, "
      "CODIGOFUNCCONTR, CODIGOPERCALCULO FROM CALCULOEVENTO) C ON C.CODIGOEMPRESA = X.CODIGOEMPRESA AND "
      "C.CODIGOFUNCCONTR = X.CODIGOFUNCCONTR AND C.CODIGOPERCALCULO = X.CODIGOPERCALCULO",
      2, periodo);
  ler("SELECT CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO, REFEREVENTO, BASEEVENTO FROM "
      "RESCISAOEVENTO",
      2, [](pl::TnClientDataSet& ds) {
        return NomeFonte('T', {ds.Fields(0)->AsString(), ds.Fields(1)->AsString()});
      });
  return r;
}

// The source of a stale result, as LinhasPorFonte names it.
inline std::string FonteDoResultado(const TnResultado& x) {
  auto data = [](pl::TDateTime d) { return pl::FormatDateTime("yyyy-mm-dd", d); };
  switch (x.Tipo) {
    case TnTipoResultado::Recibo:
      return NomeFonte('R', {std::to_string(x.Contrato), data(x.DataInicial), data(x.DataInicialFerias),
                             std::to_string(x.Seq)});
    case TnTipoResultado::Rescisao:
      return NomeFonte('T', {std::to_string(x.Contrato), std::to_string(x.Seq)});
    default:
      return NomeFonte('P', {std::to_string(x.Contrato), std::to_string(x.Periodo)});
  }
}

// The sources of the company's stale results, and the list's lines.
inline std::set<std::string> FontesDesatualizadas(int empresa, std::string* linhas = nullptr) {
  std::set<std::string> r;
  const auto d = ResultadosDesatualizados(empresa);
  for (const TnResultadoDesatualizado& x : d) r.insert(FonteDoResultado(x.Resultado));
  if (linhas != nullptr)
    for (const std::string& l : LinhasResultadosDesatualizados(d)) *linhas += l + "\n";
  return r;
}

// The contracts a monthly period left out for their dismissal, as results
// of the period ("P contract period").
inline std::set<std::string> DeixadosDeFora(int empresa) {
  std::set<std::string> r;
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, CODIGOPERCALCULO FROM RESULTADOLEITURA WHERE CODIGOEMPRESA = " +
      std::to_string(empresa) + " AND TIPORESULTADO = 4 AND SEQ = 0");
  for (ds->First(); !ds->Eof(); ds->Next())
    r.insert(NomeFonte('P', {ds->Fields(0)->AsString(), ds->Fields(1)->AsString()}));
  return r;
}

// What a copy holds that one pass does not: its results whose rows differ
// from one pass's or that one pass has not, and the months one pass
// calculates a contract in that the copy left out for a dismissal. (A
// source one pass has and the copy never calculated is not a stale result.)
inline std::set<std::string> FontesDiferentes(const std::map<std::string, std::multiset<std::string>>& copia,
                                              const std::map<std::string, std::multiset<std::string>>& uma,
                                              const std::set<std::string>& deFora) {
  std::set<std::string> r;
  for (const auto& [fonte, linhas] : copia) {
    const auto it = uma.find(fonte);
    if (it == uma.end() || it->second != linhas) r.insert(fonte);
  }
  for (const auto& [fonte, linhas] : uma)
    if (copia.count(fonte) == 0 && deFora.count(fonte) != 0) r.insert(fonte);
  return r;
}

inline std::string Juntar(const std::set<std::string>& v) {
  std::string r;
  for (const std::string& x : v) r += "  " + x + "\n";
  return r.empty() ? "  (nada)\n" : r;
}

// Every row of the company's result tables, column by column, without what
// each run draws anew (sequences, keys of debits, who and when).
inline std::multiset<std::string> FotografiaDaEmpresa(int empresa) {
  static const char* const kTabelas[] = {
      "CALCULOEVENTO",   "FUNCPERCALCULO",         "IMPOSTOCALCULO",          "IRRFFOLHA",        "DEBITOFOLHA",
      "FERIASEVENTO",    "FERIASEVDCTO",           "HISTCALCULOMENSAL",       "MEMORIACALCULO",   "CALCULOEVENTODIF",
      "RESCISAOEVENTO",  "RESCISAORATEIO",         "CALCULOESOCIAL",          "CALCULOENCARGOS",  "CAGEDREMUN",
      "CALCULOPENSAO",   "CALCULORESCISAOESOCIAL", "CALCULORESCISAOENCARGOS", "ADTOFERIAS",       "VALE"};
  static const std::set<std::string> kSorteados = {"SEQ",        "CODIGOUSUARIO",    "SEQCALCULO",
                                                   "IDFPC",      "CHAVEDEBITOFOLHA", "CHAVEDEBITO",
                                                   "CHAVEDEBITOGPS", "GEROUTRANSACAOESOCIAL1200",
                                                   "GEROUTRANSACAOESOCIAL1210"};
  std::multiset<std::string> r;
  for (const char* tabela : kTabelas) {
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela + " WHERE CODIGOEMPRESA = " +
                              std::to_string(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha = tabela;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string nome = ds->Fields(i)->FieldName();
        if (kSorteados.count(nome) != 0 || nome.rfind("DATAHORA", 0) == 0) continue;
        linha += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      }
      r.insert(linha);
    }
  }
  return r;
}

// Every debit and credit the company's apurações wrote, column by column,
// without what each run draws anew (keys, who and when).
inline std::multiset<std::string> DebitosDaEmpresa(int empresa) {
  std::multiset<std::string> r;
  for (const char* tabela : {"DEBITOFEDERAL", "CREDITOFEDERAL", "DEBITOFGTS", "DEBITOFGTSFUNC"}) {
    auto ds = pl::ExecutarSQL(std::string("SELECT * FROM ") + tabela +
                              " WHERE CODIGOEMPRESA = " + std::to_string(empresa));
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string linha = tabela;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string nome = ds->Fields(i)->FieldName();
        if (nome == "SEQ" || nome == "CODIGOUSUARIO" || nome.rfind("CHAVE", 0) == 0 ||
            nome.rfind("DATAHORA", 0) == 0)
          continue;
        linha += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      }
      r.insert(linha);
    }
  }
  return r;
}

// An entry of the accounting text file (layout 2: one per line, the CNPJ,
// the establishment, the date DDMMAAAA, the debit and the credit accounts,
// the amount, the history and its complement), read as the accountant's
// program reads it: a reader of its own, not the writer's.
struct TLancamentoContabil {
  std::string Cnpj, Data, Debito, Credito, Complemento;
  long long Centavos = 0;
};

inline std::vector<TLancamentoContabil> LerArquivoContabil(const std::filesystem::path& arquivo) {
  std::vector<TLancamentoContabil> r;
  std::ifstream f(arquivo, std::ios::binary);
  auto aparar = [](std::string t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '"')) t.erase(t.begin());
    while (!t.empty() && (t.back() == ' ' || t.back() == '"' || t.back() == '\r')) t.pop_back();
    return t;
  };
  for (std::string linha; std::getline(f, linha);) {
    if (aparar(linha).empty()) continue;
    std::vector<std::string> campos;
    std::size_t i = 0;
    for (std::size_t j; (j = linha.find(',', i)) != std::string::npos; i = j + 1)
      campos.push_back(aparar(linha.substr(i, j - i)));
    campos.push_back(aparar(linha.substr(i)));
    if (campos.size() < 8) {
      ADD_FAILURE() << arquivo << ": linha com " << campos.size() << " campos: " << linha;
      continue;
    }
    TLancamentoContabil l;
    l.Cnpj = campos[0];
    l.Data = campos[2];
    l.Debito = campos[3];
    l.Credito = campos[4];
    const std::string& v = campos[5];
    const std::size_t ponto = v.find('.');
    l.Centavos = std::stoll(v.substr(0, ponto)) * 100 +
                 (ponto == std::string::npos ? 0 : std::stoll((v.substr(ponto + 1) + "00").substr(0, 2)));
    l.Complemento = campos[7];
    r.push_back(l);
  }
  return r;
}

// The entries of every file of a folder: "arquivo: débito > crédito valor data complemento".
inline std::multiset<std::string> LancamentosDaPasta(const std::filesystem::path& pasta,
                                                     std::vector<TLancamentoContabil>* todos = nullptr) {
  std::multiset<std::string> r;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(pasta, ec))
    for (const TLancamentoContabil& l : LerArquivoContabil(e.path())) {
      r.insert(e.path().filename().string() + ": " + l.Debito + " > " + l.Credito + " " +
               std::to_string(l.Centavos) + " " + l.Data + " " + l.Complemento);
      if (todos != nullptr) todos->push_back(l);
    }
  return r;
}

// The accounting books what the apuração declares: for each competence of
// company 1's entries (its complement, "06/2025"), the employer INSS and the
// RAT (account 3003) are the 1138 and 1646 debits of the month's apurações
// (the 13th's annual one in December),
// the third parties (3004) the other codes of the employer charges. (The
// FGTS it books is the payroll's own FGTS event.)
inline void ConferirContabilComApuracao(const std::vector<TLancamentoContabil>& lancamentos) {
  std::map<std::string, std::map<std::string, long long>> porMes;  // competence, account: cents
  for (const TLancamentoContabil& l : lancamentos) {
    if (l.Cnpj.rfind("12345678", 0) != 0) continue;
    porMes[l.Complemento]["D" + l.Debito] += l.Centavos;
    porMes[l.Complemento]["C" + l.Credito] += l.Centavos;
  }
  for (auto& [mes, contas] : porMes) {
    SCOPED_TRACE("contabilização de " + mes);
    const std::string data = "DATE '" + mes.substr(3) + "-" + mes.substr(0, 2) + "-01'";
    auto centavos = [](const std::string& sql) {
      return std::llround(pl::ExecutarSQL(sql)->Fields(0)->AsFloat() * 100);
    };
    const std::string federal =
        "SELECT COALESCE(SUM(VALORDEBITO), 0) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CHAVEORIGEM = "
        "'MOX-DCTFWEB' AND DATALCTOCTR = " +
        data;
    EXPECT_EQ(contas["D3003"], centavos(federal + " AND CODIGOIMPOSTO IN (1138, 1646)"));
    EXPECT_EQ(contas["D3004"], centavos(federal + " AND CODIGOIMPOSTO NOT IN (1082, 1138, 1646)"));
  }
}

// One calculation of a road: the period of a kind and competence ("MM/AAAA")
// of the case's company, with the screen's other items; kind 0, a screen's
// command line in `Itens` ({db} the copy's database, {recordsdesk} that
// plug-in loaded too, {pasta} a new folder, {periodo:T:MM/AAAA} the code of
// the company's period of kind T), a removal or what hands results out. The
// exit code it must end with.
struct TPassoCalculo {
  int Tipo;
  const char* Competencia;
  std::string Itens;
  int Codigo = 0;
  // A calculation stopped as Ctrl+C stops it (SIGINT) at this point of its
  // work (FOLHA_TESTE_ESPERA: "calculo-funcionario-2", before its second
  // employee, the first calculated).
  const char* Parada = nullptr;
};

// The payment date the period screen takes for an advance's or a 13th's
// period of a competence ("MM/AAAA"), as the demo's: the advance on the 20th,
// the 13th's first instalment on 28/11, the second on 19/12.
inline std::string PagamentoDoPeriodo(int tipo, const std::string& competencia) {
  const char* dia = tipo == 8 ? "20/" : tipo == 20 ? "28/" : tipo == 21 ? "19/" : nullptr;
  return dia == nullptr ? std::string() : std::string(" pDataPagamento=") + dia + competencia;
}

// A removal screen's step of a road, ending with `codigo`.
inline TPassoCalculo Tela(std::string comando, int codigo = 0) { return {0, "", std::move(comando), codigo}; }

struct TCasoUmaPassagem {
  std::string Nome;
  int Empresa;
  std::vector<std::string> Dados = {};                  // both copies, first
  std::vector<std::pair<int, const char*>> Novos = {};  // periods created in both, in this order
  std::vector<TPassoCalculo> Primeira = {};             // copy A before the correction
  std::vector<std::string> Correcao = {};
  std::vector<TPassoCalculo> Segunda = {};  // copy A after it: the clerk's road
  std::vector<std::string> Nomeia = {};     // what the road's notices must say
  std::vector<TPassoCalculo> Uma = {};      // copy B, after the data and the correction
  // Copy B before the correction: what was paid before it was known (the
  // 13th's advance before a dismissal was entered).
  std::vector<TPassoCalculo> UmaAntes = {};
  // Copy A after the first pass: rows as an earlier version recorded them.
  std::vector<std::string> Legado = {};
  // What the last step of the road must say (a notice given again).
  std::vector<std::string> NomeiaNoUltimo = {};
  // Figures after the road, worked by hand: a query of one value, the value.
  std::vector<std::pair<std::string, double>> Valores = {};
  // Contracts whose rows the road leaves as they were, byte for byte (a
  // removal is keyed by its sources, never by an empty selection).
  std::vector<int> Intocados = {};
  // Both copies, after the periods are created (their dates shifted).
  std::vector<std::string> DadosDosPeriodos = {};
  // What the road's notices must not say.
  std::vector<std::string> NaoNomeia = {};
  // What hands results out, run on both copies once their results stand
  // (after one pass; after the road and the stale list): every debit the
  // apurações left, and the accounting files written into {ctb} (read back
  // by a reader of their own, and against the debits), must be alike.
  std::vector<TPassoCalculo> Depois = {};
};

// The rows of `contrato` in a company's snapshot.
inline std::multiset<std::string> SoDoContrato(const std::multiset<std::string>& foto, int contrato) {
  const std::string chave = " CODIGOFUNCCONTR=" + std::to_string(contrato);
  std::multiset<std::string> r;
  for (const std::string& l : foto) {
    const std::size_t i = l.find(chave);
    if (i != std::string::npos && (i + chave.size() == l.size() || l[i + chave.size()] == ' ')) r.insert(l);
  }
  return r;
}

// The period of the company of a kind and competence "MM/AAAA".
inline int PeriodoDoTipo(int empresa, int tipo, const std::string& competencia) {
  auto ds = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = " +
                            std::to_string(empresa) + " AND CODIGOTIPOCALC = " + std::to_string(tipo) +
                            " AND COMPET = DATE '" + competencia.substr(3) + "-" + competencia.substr(0, 2) +
                            "-01' ORDER BY CODIGOPERCALCULO");
  return ds->Eof() ? 0 : ds->Fields(0)->AsInteger();
}

// 1/2 at 5,600.00 on vacation from 16/03 to 14/04/2026 (paid 13/03), and
// the periods its months calculate: the vacation of 03/2026 (13), March's
// and April's payrolls (14, 15) and the vacation of 04/2026 (16).
inline std::vector<std::string> FeriasDeMarco() {
  std::vector<std::string> r = {
      "UPDATE FUNCSALARIO SET VALORSAL = 5600 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  for (const std::string& s : ReciboFerias(2, "2024-06-15", "2026-03-16", "2026-04-14", 30, "2026-03-13"))
    r.push_back(s);
  return r;
}

// The receipt and its leave of 1/2 moved to other dates.
inline std::vector<std::string> MoverRecibo12(const char* inicio, const char* fim, const char* pagamento) {
  const std::string doRecibo = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2";
  return {"UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '" + std::string(inicio) + "', DATAFINALFERIAS = DATE '" +
              fim + "', DATAPGTO = DATE '" + pagamento + "'" + doRecibo,
          "UPDATE AFASTAMENTO SET DATAAFAST = DATE '" + std::string(inicio) + "', DATATERMINO = DATE '" + fim + "'" +
              doRecibo + " AND CODIGOSIT = 2"};
}

// 2/4 (12,000.00, admitted 07/01/2008) dismissed without cause on
// 10/12/2025, paid 19/12: indemnified notice of 30 + 51 days, the 13th's
// twelfth of the notice, the FGTS fine.
inline std::vector<std::string> Desligamento24() {
  return {"INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
          "DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, "
          "PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, "
          "PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, "
          "AVISOPROPFERIAS) VALUES (2, 4, 0, DATE '2025-12-10', DATE '2025-12-19', 1, 10, 0, 0, 30, DATE "
          "'2025-12-10', 40, 50000.00, '0', '0', '0', '1', '1', '1', '1', 2, '1', 51, 1, 0)",
          "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
          "CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 4, 0, 2, DATE '2025-12-10', 2, 1, DATE '2025-12-10')",
          "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-12-10' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4"};
}

// 2/3's complementary termination of other amounts (kind 4, number 2; or of
// `tipo`, numbered `numero`; of contract 3 of `empresa`) paid on
// `pagamento`, its row copied from the termination's as the guide's command
// copies it, and the overtime minutes entered in it (event 20).
inline std::vector<std::string> Complementar23(const char* pagamento, int minutosHoraExtra, int tipo = 4,
                                               int numero = 2, int empresa = 2) {
  std::vector<std::string> r = {
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, "
      "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, " +
      std::to_string(numero) + ", DATARESC, DATE '" +
      std::string(pagamento) +
      "', " + std::to_string(tipo) + ", DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, "
      "DATAAVISOPREVIO, PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, "
      "PAGAFERIASPROPMAISANO, PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, "
      "CODIGOCAUSA, AVISOPREVIOPROP, DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS FROM RESCISAO WHERE "
      "CODIGOEMPRESA = " +
      std::to_string(empresa) + " AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0"};
  if (minutosHoraExtra > 0)
    r.push_back(
        "INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
        "VALOREVENTO, REFEREVENTO) VALUES (" +
        std::to_string(empresa) + ", 3, " + std::to_string(numero) + ", 20, 1, 0, " +
        std::to_string(minutosHoraExtra) + ")");
  return r;
}

// 2/3 at 12,000.00 and two complements of other amounts paid in October
// 2025: number 2 on 10/10 (60 overtime hours), number 3 on 20/10 (entered
// as the 120 hours of both).
inline std::vector<std::string> DuasComplementares23NoMes() {
  std::vector<std::string> r = {
      "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  for (std::string& x : Complementar23("2025-10-10", 3600)) r.push_back(std::move(x));
  for (std::string& x : Complementar23("2025-10-20", 7200, 4, 3)) r.push_back(std::move(x));
  return r;
}

inline std::vector<TCasoUmaPassagem> CasosUmaPassagem() {
  const std::vector<std::pair<int, const char*>> mesesDeMarco = {
      {50, "03/2026"}, {1, "03/2026"}, {1, "04/2026"}, {50, "04/2026"}};
  const TPassoCalculo feriasMarco{50, "03/2026", "Funcs=2"}, feriasAbril{50, "04/2026", "Funcs=2"},
      marco{1, "03/2026", "Funcs=2"}, abril{1, "04/2026", "Funcs=2"};
  // 2/3 at 12,000.00, so that its termination of 15/08/2025 withholds IRRF;
  // August's payroll of company 2 (13) and September's termination period (14).
  const std::vector<std::string> rescisao = {
      "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::pair<int, const char*>> mesesDaRescisao = {{1, "08/2025"}, {60, "09/2025"}};
  const TPassoCalculo rescisaoAgosto{60, "08/2025", "Funcs=3"}, agosto{1, "08/2025", "Funcs=3"},
      rescisaoSetembro{60, "09/2025", "Funcs=3"};
  std::vector<std::string> salarioRecibo = {
      "UPDATE FUNCSALARIO SET VALORSAL = 6000 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  std::vector<std::string> retirado = {
      "DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND CODIGOSIT = 2",
      "DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"};
  std::vector<std::string> viradaDoAno = ReciboFerias(5, "2024-10-14", "2025-12-20", "2026-01-18", 30, "2025-12-18");
  std::vector<std::string> dentroDoMes = MoverDesligamento23("2025-08-22", "2025-08-29");
  dentroDoMes.push_back("UPDATE RESCISAO SET DIASPGTOMES = 22 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
  const std::vector<std::string> paraSetembro = MoverDesligamento23("2025-09-15", "2025-09-25");
  const std::vector<std::string> rescisaoRetirada = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::string foraDoPeriodo = "a rescisão foi calculada neste período com o desligamento em 15/08/2025";
  return {
      // The monthly payroll beside a vacation into the next month.
      {"o mês ao lado das férias calculado de novo", 1, FeriasDeMarco(), mesesDeMarco,
       {feriasMarco, marco, abril}, {}, {marco}, {}, {feriasMarco, marco, abril}},
      {"o mês calculado duas vezes antes do seguinte", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco}, {},
       {marco, abril}, {}, {feriasMarco, marco, abril}},
      {"dezembro calculado duas vezes na virada do ano", 1, viradaDoAno,
       {{50, "12/2025"}, {1, "12/2025"}, {1, "01/2026"}},
       {{50, "12/2025", "Funcs=5"}, {1, "12/2025", "Funcs=5"}}, {},
       {{1, "12/2025", "Funcs=5"}, {1, "01/2026", "Funcs=5"}}, {},
       {{50, "12/2025", "Funcs=5"}, {1, "12/2025", "Funcs=5"}, {1, "01/2026", "Funcs=5"}}},
      // The vacation receipt.
      {"o recibo calculado de novo sem mudança", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril}, {},
       {feriasMarco}, {}, {feriasMarco, marco, abril}},
      {"o salário do recibo corrigido", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       salarioRecibo, {feriasMarco, marco, abril},
       {"1. Empresa 1, período 14 (folha mensal de 03/2026), contrato 2: o salário do contrato mudou; leu o recibo "
        "de férias de 16/03/2026 (período aquisitivo de 15/06/2024) do contrato 2, que mudou. Calcule de novo "
        "(contrato 2): TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=14 Funcs=2",
        "2. Empresa 1, período 15 (folha mensal de 04/2026), contrato 2:"},
       {feriasMarco, marco, abril}},
      {"as datas do recibo movidas dentro do mês", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       MoverRecibo12("2026-03-18", "2026-04-16", "2026-03-16"), {feriasMarco, marco, abril},
       {"O recibo de férias de 16/03/2026 (período aquisitivo de 15/06/2024) do contrato 2 da empresa 1 não existe "
        "mais"},
       {feriasMarco, marco, abril}},
      {"o recibo movido para o mês seguinte", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril},
       MoverRecibo12("2026-04-06", "2026-05-05", "2026-04-02"), {feriasAbril, marco, abril},
       {"os resultados gravados dele foram removidos. Os períodos 14 (folha mensal de 03/2026) e 15 (folha mensal "
        "de 04/2026) mostram a parte dele: calcule-os de novo com o contrato 2, nesta ordem."},
       {feriasAbril, marco, abril}},
      {"o recibo retirado", 1, FeriasDeMarco(), mesesDeMarco, {feriasMarco, marco, abril}, retirado, {marco, abril},
       {"O período 15 (folha mensal de 04/2026) mostra a parte dele"}, {marco, abril}},
      // The vacation period calculated with the contract alone removes the
      // withdrawn receipt's rows: that was its work, and it ends 0.
      {"o recibo retirado, o período de férias calculado só com o contrato", 1, FeriasDeMarco(), mesesDeMarco,
       {feriasMarco, marco, abril}, retirado, {feriasMarco, marco, abril},
       {"não existe mais (as datas do recibo mudaram ou ele foi excluído): os resultados gravados dele foram "
        "removidos"},
       {marco, abril}},
      // The termination.
      // Its IRRF as an earlier version recorded it, under the contract's code.
      {"a rescisão calculada de novo sem mudança", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, {},
       {rescisaoAgosto}, {}, {rescisaoAgosto, agosto}, {},
       {"UPDATE IRRFFOLHA SET COMPLEMENTAR = 3 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND ORIGEMIRRF = 8"}},
      {"o salário da rescisão corrigido", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto},
       {"UPDATE FUNCSALARIO SET VALORSAL = 12300 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"},
       {rescisaoAgosto, agosto},
       {"período 13 (folha mensal de 08/2025), contrato 3: o salário do contrato mudou; leu a rescisão do contrato "
        "3, que mudou"},
       {rescisaoAgosto, agosto}},
      {"o desligamento movido dentro do mês", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, dentroDoMes,
       {rescisaoAgosto, agosto}, {}, {rescisaoAgosto, agosto}},
      {"o desligamento movido para o mês seguinte", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto},
       paraSetembro, {{60, "08/2025", ""}, agosto, rescisaoSetembro},
       {foraDoPeriodo, "O período 13 (folha mensal de 08/2025) foi calculado com ela: calcule-o de novo"},
       {{60, "08/2025", ""}, agosto, rescisaoSetembro}},
      {"o desligamento movido, o período calculado só com o contrato", 2, rescisao, mesesDaRescisao,
       {rescisaoAgosto, agosto}, paraSetembro, {rescisaoAgosto, agosto, rescisaoSetembro}, {foraDoPeriodo},
       {agosto, rescisaoSetembro}},
      {"a rescisão retirada", 2, rescisao, mesesDaRescisao, {rescisaoAgosto, agosto}, rescisaoRetirada,
       {{60, "08/2025", ""}, agosto},
       {"A rescisão do contrato 3 da empresa 2 não existe mais", "O período 13 (folha mensal de 08/2025)"},
       {{60, "08/2025", ""}, agosto}},
      // The 13th salary.
      {"o 13º calculado de novo depois de dezembro", 1, {}, {{1, "12/2025"}},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}},
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
        "(1, 2, DATE '2025-12-01', 1, 1, 4200.00)"},
       {{21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}},
       {"período 13 (folha mensal de 12/2025), contrato 2: o salário do contrato mudou; leu o período 7 (13º "
        "salário de 12/2025) do contrato 2, que mudou"},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}, {1, "12/2025", "Funcs=2"}}},
      {"o desligamento de dezembro registrado depois do 13º", 2, {}, {{60, "12/2025"}},
       {{20, "11/2025", "Funcs=4"}, {21, "12/2025", "Funcs=4"}}, Desligamento24(), {{60, "12/2025", "Funcs=4"}},
       {"o período 7 (13º salário de 12/2025) foi calculado antes do desligamento em 10/12/2025, e o 13º salário "
        "desse mês é pago pela rescisão"},
       {{60, "12/2025", "Funcs=4"}}, {{20, "11/2025", "Funcs=4"}}},
      // The 13th's advance is due to a contract in force on its payment date
      // (28/11), a December dismissal registered before it among them: 1/6's
      // 750.00 (3,000.00 / 12 x 6 x 50 %), discounted by the termination, as
      // when the dismissal came after the advance.
      {"o desligamento de dezembro registrado antes do adiantamento do 13º", 1, {}, {{60, "12/2025"}}, {},
       PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6, "2025-06-16", "2025-12-13",
                        "2025-12-27", 15),
       {{20, "11/2025", "Funcs=6"}, {60, "12/2025", "Funcs=6"}}, {}, {{60, "12/2025", "Funcs=6"}},
       {{20, "11/2025", "Funcs=6"}}},
  };
}

// The apurações of company 1 and its accounting of a period, as the road's
// and one pass's steps.
inline TPassoCalculo Apuracao(const char* compet, int indicador = 1) {
  return Tela(std::string("{recordsdesk} run TnDPGerarImpostoFederal --db {db} pCompet=") + compet +
              " pIndApuracao=" + std::to_string(indicador) + " pCodigoEmpresa=1 --yes");
}
inline TPassoCalculo Contabilizacao(int periodo) {
  return Tela("run TnmoxDPContabilizacao --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=" +
              std::to_string(periodo) + " Empresas=1 TipoCtb=2 TipoArqTexto=2 PastaArq={ctb} --yes");
}

// A calculation names only the debits made of results whose rows it
// changed: company 1's June declared (and July, whose 561 is June's IRRF,
// paid 04/07), June calculated again with nothing changed names none, and
// the debits still stand (one pass's); the 13th's annual apuração the
// same; 1/4's salary raised 100.00 names June's DCTFWeb and FGTS Digital
// debits of contract 4 alone, and no IRRF (1/4 withholds none), and June's
// apuração run again gives one pass's debits and accounting.
inline std::vector<TCasoUmaPassagem> CasosDebitosDoQueMudou() {
  const TPassoCalculo junho{1, "06/2025", ""};
  const TPassoCalculo primeira{20, "11/2025", "'Funcs=1;2;6;7'"}, decimo{21, "12/2025", "'Funcs=1;2;6;7'"};
  // The calculation with the debits' maker loaded, as the clerk's program runs it.
  const TPassoCalculo junhoDeNovo = Tela(
      "{recordsdesk} run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 "
      "--yes");
  const TPassoCalculo decimoDeNovo = Tela(
      "{recordsdesk} run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=7 "
      "--yes "
      "'Funcs=1;2;6;7'");
  const char* const nenhum = "Débitos gerados de resultados que este cálculo alterou";
  return {
      {.Nome = "junho calculado de novo sem mudança depois das apurações",
       .Empresa = 1,
       .Primeira = {junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .Segunda = {junhoDeNovo},
       .Uma = {junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .NaoNomeia = {nenhum},
       .Depois = {Contabilizacao(2)}},
      {.Nome = "o 13º calculado de novo sem mudança depois da apuração anual",
       .Empresa = 1,
       .Primeira = {primeira, decimo, Apuracao("12/2025", 2)},
       .Segunda = {decimoDeNovo},
       .Uma = {primeira, decimo, Apuracao("12/2025", 2)},
       .NaoNomeia = {nenhum},
       .Depois = {Contabilizacao(7)}},
      {.Nome = "um contrato corrigido depois das apurações: só ele é nomeado",
       .Empresa = 1,
       .Primeira = {junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .Correcao = {"UPDATE FUNCSALARIO SET VALORSAL = VALORSAL + 100 WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 4"},
       .Segunda = {junhoDeNovo, Apuracao("06/2025")},
       .Nomeia =
           {"06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646; 8 débito(s), "
            "R$ 10.123,73) foram gerados de resultados que este cálculo alterou (contrato 4)",
            "06/2025: os débitos do FGTS Digital (R$ 2.148,32) foram gerados de resultados que este cálculo "
            "alterou (contrato 4)"},
       .Uma = {junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .NaoNomeia = {"os débitos do IRRF", "(contratos "},
       .Depois = {Contabilizacao(2)}},
  };
}

// The rows of what a result read: the months of its averages, a salary
// row, the person's other contract in each registration and order, the
// month's payroll a termination sums, the month a termination integrates, a
// dismissal that left a contract out of a month, a notice given again.
inline std::vector<TCasoUmaPassagem> CasosDoQueOResultadoLeu() {
  // 1/1 and 1/6 one person (1/1 3,000.00, 1/6 4,000.00), both on vacation
  // 16/07-14/08/2026, paid 14/07 (as in the case of their one ceiling).
  auto ferias = [](std::vector<std::string> sql) {
    for (const auto& [contrato, aquisitivo] : {std::pair{1, "2025-02-01"}, std::pair{6, "2025-06-16"}}) {
      const auto r = ReciboFerias(contrato, aquisitivo, "2026-07-16", "2026-08-14", 30, "2026-07-14");
      sql.insert(sql.end(), r.begin(), r.end());
    }
    return sql;
  };
  // 1/6 resigning on 12/12/2025 (paid 22/12), as the 13th's case of its
  // December dismissal.
  auto demissao6 = [](std::vector<std::string> sql) {
    const auto r = PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6, "2025-06-16",
                                    "2025-12-13", "2025-12-27", 15);
    sql.insert(sql.end(), r.begin(), r.end());
    return sql;
  };
  const std::vector<std::pair<int, const char*>> meses2026 = {{50, "07/2026"}, {1, "07/2026"}, {1, "08/2026"}};
  const std::vector<TPassoCalculo> ambos = {
      {50, "07/2026", "'Funcs=1;6'"}, {1, "07/2026", "'Funcs=1;6'"}, {1, "08/2026", "'Funcs=1;6'"}};
  auto so = [](const char* funcs) {
    return std::vector<TPassoCalculo>{{50, "07/2026", funcs}, {1, "07/2026", funcs}, {1, "08/2026", funcs}};
  };
  const std::string salario1 = "UPDATE FUNCSALARIO SET VALORSAL = 3300 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1";
  const std::string salario6 =
      "UPDATE FUNCSALARIO SET VALORSAL = 4400 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6";
  const std::string recibo6 =
      "recibo de férias de 16/07/2026 (período aquisitivo de 16/06/2025) do contrato 6: leu o recibo de férias de "
      "16/07/2026 (período aquisitivo de 01/02/2025) do contrato 1, que mudou";
  // 1/7's June overtime (12 h, REFEREVENTO 720 minutes) cut to 10 h.
  const std::string horaExtra =
      "UPDATE EVENTOVARIAVEL SET REFEREVENTO = 600 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "
      "CODIGOPERCALCULO = 2 AND REFEREVENTO = 720";
  const std::vector<TPassoCalculo> anoDe7 = {{1, "06/2025", "Funcs=7"}, {50, "07/2025", "Funcs=7"},
                                             {1, "07/2025", "Funcs=7"}, {20, "11/2025", "Funcs=7"},
                                             {21, "12/2025", "Funcs=7"}};
  // 2/3 dismissed 15/08/2025 (the demo's), withdrawn or moved to October.
  const std::vector<std::string> retirada = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::string setembroFora =
      "(folha mensal de 09/2025), contrato 3: ficou fora deste cálculo por estar desligado, e o desligamento mudou";
  // 1/2's receipt of 16/09-15/10/2025 (paid 12/09) and the months it touches.
  std::vector<std::string> setembro = ReciboFerias(2, "2024-06-15", "2025-09-16", "2025-10-15", 30, "2025-09-12");
  // 1/2 on vacation 31/01-01/03/2026 (paid 29/01).
  const std::vector<std::string> primeiroDeMarco =
      ReciboFerias(2, "2024-06-15", "2026-01-31", "2026-03-01", 30, "2026-01-29");
  const std::vector<TPassoCalculo> janeiroAMarco = {
      {50, "01/2026", "Funcs=2"}, {1, "01/2026", "Funcs=2"}, {1, "02/2026", "Funcs=2"}, {1, "03/2026", "Funcs=2"}};
  // 2/3 (3,600.00, dismissed 15/08/2025, paid 12,180.00 on 25/08) and the
  // complement of its termination paid 10/10/2025 (period 61 of 10/2025); an
  // agreement raises her 5 % from 01/08 (3,780.00). The complement pays the
  // difference, 5 % of each item: balance 90.00, notice 180.00 + 144.00,
  // 13th 135.00 (120.00 + 15.00), vacation 60.00 (15.00 + 5.00 + 30.00 +
  // 10.00): 609.00. INSS of August (Lei 8.212/1991 art. 28 I), less what
  // the termination withheld: on 1,890.00, 113.85 + 372.00 x 9 % = 147.33
  // less 139.23, 8.10; on the 13th's 2,835.00, 113.85 + 114.8292 + 41.12 x
  // 12 % = 233.61 less 220.23, 13.38: 21.48. FGTS 8 % of 549.00 (the
  // indemnified vacation out), 43.92; the fine 40 % of it alone, 17.57 (Lei
  // 8.036/1990 art. 18 par. 1); no IRRF; net 587.52. The termination stays
  // as paid: 12,180.00, net 11,820.54.
  const std::vector<std::string> complementoOutubro = Complementar23("2025-10-10", 0);
  // 2/3 at 12,000.00 and a complement of 60 overtime hours paid 10/12/2025
  // or 10/01/2026, and its payment moved.
  auto complementoPago = [](const char* pagamento) {
    std::vector<std::string> r = {
        "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
    for (std::string& x : Complementar23(pagamento, 3600)) r.push_back(std::move(x));
    return r;
  };
  auto complementoPagoSemHoras = [](const char* pagamento) {
    std::vector<std::string> r = {
        "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
    for (std::string& x : Complementar23(pagamento, 0)) r.push_back(std::move(x));
    return r;
  };
  const std::vector<std::string> complementoDezembro = complementoPago("2025-12-10"),
                                 complementoJaneiro = complementoPago("2026-01-10");
  auto pagamentoDoComplemento = [](const char* data) {
    return "UPDATE RESCISAO SET DATAPGTORESC = DATE '" + std::string(data) +
           "' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2";
  };
  const std::string aumento23 =
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
      "VALUES (2, 3, DATE '2025-08-01', 1, 1, 3780.00)";
  const TPassoCalculo rescisao23{60, "08/2025", "Funcs=3"}, complemento23{61, "10/2025", ""};
  auto doComplemento = [](const char* eventos) {
    return "SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V JOIN EVENTO E ON E.CODIGOEVENTO = V.CODIGOEVENTO "
           "WHERE V.CODIGOEMPRESA = 2 AND V.CODIGOFUNCCONTR = 3 AND V.COMPLEMENTAR = 2 AND " +
           std::string(eventos);
  };
  // An event of the termination itself.
  auto daRescisao23 = [](int evento) {
    return "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
           "COMPLEMENTAR = 0 AND CODIGOEVENTO = " +
           std::to_string(evento);
  };
  const std::vector<std::pair<std::string, double>> pagoEComplemento = {
      {daRescisao23(5021), 12180.00},
      {daRescisao23(5020), 11820.54},
      {doComplemento("V.CODIGOEVENTO = 5021"), 609.00},
      {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 21.48},
      {doComplemento("E.CODIGOESTRUT IN ('98.03.01', '98.03.02', '98.03.03')"), 0.00},
      {doComplemento("E.CODIGOESTRUT LIKE '98.01.%' AND E.CODIGOESTRUT <> '98.01.07'"), 43.92},
      {doComplemento("E.CODIGOESTRUT = '98.01.07'"), 17.57},
      {doComplemento("V.CODIGOEVENTO = 5020"), 587.52}};
  const std::vector<std::string> doisNoMes = DuasComplementares23NoMes();
  auto daTerceira = [](const char* eventos) {
    return "SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V JOIN EVENTO E ON E.CODIGOEVENTO = V.CODIGOEVENTO "
           "WHERE V.CODIGOEMPRESA = 2 AND V.CODIGOFUNCCONTR = 3 AND V.COMPLEMENTAR = 3 AND " +
           std::string(eventos);
  };
  // 2/3 dismissed on 01/09/2025, a month's first day (paid 10/09), its
  // proportional notice corrected (24 days to 27) after it and September's
  // payroll were calculated: the month integrates the termination dated on
  // its first day, and is named with it.
  std::vector<std::string> primeiroDeSetembro = MoverDesligamento23("2025-09-01", "2025-09-10");
  primeiroDeSetembro.push_back(
      "UPDATE RESCISAO SET DIASPGTOMES = 1, DATAAVISOPREVIO = DATE '2025-09-01' WHERE CODIGOEMPRESA = 2 AND "
      "CODIGOFUNCCONTR = 3");
  primeiroDeSetembro.push_back(
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-09-01', DATARESC = DATE '2025-09-01' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
  const std::vector<TPassoCalculo> setembroDe23 = {{60, "09/2025", "Funcs=3"}, {1, "09/2025", "Funcs=3"}};
  return {
      // The months of the averages: 1/7's receipt paid 27/06, July (its
      // share) and the 13th read June. June's 10 h at (2,860.00 + 300.00) /
      // 220 x 1.5 = 21.545 the hour, averaged over 12 months: 10 / 12 x
      // 21.545 = 17.95 (event 199), where the 12 h gave 21.55.
      {"a hora extra de junho corrigida: o recibo, julho e o 13º que a leram", 1, {}, {}, anoDe7, {horaExtra},
       {{1, "06/2025", "Funcs=7"}},
       {"recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7: leu o período 2 (folha "
        "mensal de 06/2025) do contrato 7, que mudou"},
       anoDe7, {}, {}, {},
       {{"SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND CODIGOEVENTO = 199",
         17.95}}},
      // The salary: 1/2's raise to 4,290.00 from 01/09/2025 entered after the
      // 13th: the advance 50 % of 4,290.00 = 2,145.00 (event 300) where
      // 1,950.00 was paid; the second instalment 4,290.00 less it, INSS
      // 113.85 + 114.8292 + 167.634 + 99.17 x 14 % = 13.8838: 410.20 (802).
      {"um aumento lançado depois das duas parcelas do 13º", 1, {}, {},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}},
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
        "(1, 2, DATE '2025-09-01', 1, 1, 4290.00)"},
       {{20, "11/2025", "Funcs=2"}},
       {"período 7 (13º salário de 12/2025), contrato 2: o salário do contrato mudou; leu o período 6 (1ª parcela "
        "do 13º salário de 11/2025) do contrato 2, que mudou"},
       {{20, "11/2025", "Funcs=2"}, {21, "12/2025", "Funcs=2"}}, {}, {}, {},
       {{"SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
         "CODIGOPERCALCULO = 6 AND CODIGOEVENTO = 300",
         2145.00},
        {"SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
         "CODIGOPERCALCULO = 7 AND CODIGOEVENTO = 802",
         410.20}}},
      // The person's other contract: 1/1's salary corrected and 1/1's receipt
      // and months calculated alone, as the guide's road says: 1/6's receipt
      // and months read 1/1's (one INSS ceiling, one IRRF on the sum) and are
      // named, then calculated with 1/1's (the person's two contracts of one
      // step read each other and go together).
      {"o salário do primeiro contrato da pessoa corrigido (outro contrato)", 1,
       ferias(UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato)), meses2026, ambos, {salario1},
       so("Funcs=1"), {recibo6}, ambos},
      // The second contract's salary corrected (4,000.00 to 4,400.00) and its
      // receipt and months calculated alone: 1/6's July writes the sum's tax
      // rows of 1/1's July, whose vacation share still reads 1/1's receipt as
      // it stood, so July stays named after it. The receipts' INSS on
      // 4,000.00 + 5,866.67 under one ceiling, 988.09; IRRF on the sum,
      // (9,866.67 - 988.09 = 8,878.58) x 27.5 % - 908.73 = 1,532.88, withheld
      // by 1/6; July's share of the base 16 of 30 days, 4,735.24.
      {"o salário do segundo contrato da pessoa corrigido (outro contrato)", 1,
       ferias(UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato)), meses2026, ambos, {salario6},
       so("Funcs=6"), {}, ambos, {}, {}, {"período 14 (folha mensal de 07/2026), contrato 1:"},
       {{"SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND CODIGOEVENTO = 811",
         1532.88},
        {"SELECT BASEEVENTO FROM FERIASEVDCTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 811 "
         "AND CODIGOPERCALCULO = 14",
         4735.24}}},
      {"o 13º do primeiro contrato da pessoa com o aumento de dezembro", 1,
       UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato), {{20, "11/2026"}, {21, "12/2026"}},
       {{20, "11/2026", "'Funcs=1;6'"}, {21, "12/2026", "'Funcs=1;6'"}},
       {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES "
        "(1, 1, DATE '2026-12-01', 1, 1, 3300.00)"},
       {{21, "12/2026", "Funcs=1"}},
       {"contrato 6: leu o período 14 (13º salário de 12/2026) do contrato 1, que mudou"},
       {{20, "11/2026", "'Funcs=1;6'"}, {21, "12/2026", "'Funcs=1;6'"}}},
      // The month's payroll a termination sums: 2/3's dismissal moved to
      // 15/09/2025 (paid 25/09) and September's termination calculated before
      // August's payroll (paid 05/09) is calculated again: the termination
      // read August as it stood with the termination of August and is named.
      // Its IRRF (810 + 812) on the month's payments by the source, the
      // balance 1,800.00 and August's 3,600.00 (the indemnified notice and
      // the vacation exempt, the 13th apart and below the table), the
      // simplified 607.20 above their INSS: (5,400.00 - 607.20) x 27.5 % -
      // 908.73 = 409.29, less the 54.76 withheld on August: 354.53 (Lei
      // 7.713/1988 art. 7 par. 1).
      {"a rescisão de setembro calculada antes da folha de agosto", 2, {}, {{1, "08/2025"}, {60, "09/2025"}},
       {{60, "08/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}}, MoverDesligamento23("2025-09-15", "2025-09-25"),
       {{60, "08/2025", ""}, {60, "09/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}},
       {"rescisão do contrato 3: leu o período 13 (folha mensal de 08/2025) do contrato 3, que mudou"},
       {{60, "08/2025", ""}, {1, "08/2025", "Funcs=3"}, {60, "09/2025", "Funcs=3"}}, {}, {}, {},
       {{"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
         "CODIGOEVENTO IN (810, 812)",
         354.53}}},
      // July corrected after the termination that read it (July paid 06/08
      // with the termination, 25/08; the months of its averages).
      {"julho corrigido depois da rescisão que o leu", 2,
       {"UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"}, {{1, "08/2025"}},
       {{1, "07/2025", "Funcs=3"}, {60, "08/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}},
       {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
        "REFEREVENTO) VALUES (2, 3, 5, 20, 1, 600)"},
       {{1, "07/2025", "Funcs=3"}},
       {"rescisão do contrato 3: leu o período 5 (folha mensal de 07/2025) do contrato 3, que mudou"},
       {{1, "07/2025", "Funcs=3"}, {60, "08/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}}},
      // A dismissal that left a contract out of a month: September calculated
      // while 2/3 stood dismissed (15/08); the termination withdrawn, or
      // entered again in October, names September (2/3's 3,600.00 there).
      {"setembro calculado com o contrato desligado, a rescisão retirada", 2, {}, {{1, "08/2025"}, {1, "09/2025"}},
       {{60, "08/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}, {1, "09/2025", ""}}, retirada,
       {{60, "08/2025", ""}}, {setembroFora}, {{60, "08/2025", ""}, {1, "08/2025", "Funcs=3"}, {1, "09/2025", ""}}},
      {"setembro calculado com o contrato desligado, o desligamento levado a outubro", 2, {},
       {{1, "08/2025"}, {1, "09/2025"}},
       {{60, "08/2025", "Funcs=3"}, {1, "08/2025", "Funcs=3"}, {1, "09/2025", ""}},
       MoverDesligamento23("2025-10-15", "2025-10-25"), {{60, "08/2025", ""}}, {setembroFora},
       {{60, "08/2025", ""}, {1, "08/2025", "Funcs=3"}, {1, "09/2025", ""}}},
      // A notice given again: 1/2's receipt moved from September to October;
      // the October vacation calculated twice names September (which still
      // shows the old receipt's 1,950.00 + 650.00) on its second run too.
      {"o recibo levado a outubro, o período de férias calculado duas vezes", 1, setembro,
       {{50, "09/2025"}, {1, "09/2025"}, {1, "10/2025"}, {50, "10/2025"}, {1, "11/2025"}},
       {{50, "09/2025", "Funcs=2"}, {1, "09/2025", "Funcs=2"}, {1, "10/2025", "Funcs=2"}, {1, "11/2025", "Funcs=2"}},
       MoverRecibo12("2025-10-16", "2025-11-14", "2025-10-14"), {{50, "10/2025", "Funcs=2"}, {50, "10/2025", "Funcs=2"}},
       {}, {{50, "10/2025", "Funcs=2"}, {1, "09/2025", "Funcs=2"}, {1, "10/2025", "Funcs=2"}, {1, "11/2025", "Funcs=2"}},
       {}, {},
       {"período 14 (folha mensal de 09/2025), contrato 2: as férias do contrato no mês mudaram",
        "leu o recibo de férias de 16/09/2025 (período aquisitivo de 15/06/2024) do contrato 2, que não existe mais"}},
      // A vacation ending on a month's first day touches that month: its
      // receipt paid in December instead (the 2025 tables for its tax) names
      // March, which shows its share.
      {"as férias que acabam no dia 1º do mês", 1, primeiroDeMarco,
       {{50, "01/2026"}, {1, "01/2026"}, {1, "02/2026"}, {1, "03/2026"}}, janeiroAMarco,
       {"UPDATE RECIBOFERIAS SET DATAPGTO = DATE '2025-12-30' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"},
       {{50, "01/2026", "Funcs=2"}}, {"(folha mensal de 03/2026), contrato 2: as férias do contrato no mês mudaram"},
       janeiroAMarco},
      // A month's advance typed again after the month: 1/2's July advance
      // (40 % of 3,900.00 = 1,560.00) entered as 1,000.00 and calculated
      // again names July, which discounts it. Followed, July: 3,900.00, INSS
      // 113.85 + 114.8292 + 1,106.12 x 12 % = 132.7344: 361.41; IRRF with
      // two dependants (379.18), (3,900.00 - 361.41 - 379.18 = 3,159.41) x
      // 15 % - 394.16 = 79.75 (below the simplified discount's 99.76); net
      // 3,900.00 - 361.41 - 79.75 - 1,000.00 = 2,458.84.
      {.Nome = "o adiantamento de julho lançado de novo depois do mês",
       .Empresa = 1,
       .Primeira = {{8, "07/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Correcao = {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                    "REFEREVENTO, VALOREVENTO) VALUES (1, 2, 3, 100, 1, 0, 1000.00)"},
       .Segunda = {{8, "07/2025", "Funcs=2"}},
       .Nomeia = {"período 5 (folha mensal de 07/2025), contrato 2: leu o período 3 (adiantamento de 07/2025) do "
                  "contrato 2, que mudou"},
       .Uma = {{8, "07/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Valores = {{"SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                    "CODIGOPERCALCULO = 5 AND CODIGOEVENTO = 110",
                    1000.00},
                   {"SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                    "CODIGOPERCALCULO = 5 AND CODIGOEVENTO = 5020",
                    2458.84}}},
      // The person's other contract's payroll paid in the month but of
      // another competence: 1/6 (4,000.00) resigns 12/12/2025, paid 22/12;
      // its termination's IRRF sums 1/1's November payroll (3,000.00), paid
      // 05/12 (one source, Lei 7.713/1988 art. 7 par. 1). 10 hours of
      // overtime entered in 1/1's November (204.55) name the termination.
      // Followed: 1/1's month 3,204.55, INSS 113.85 + 114.8292 + 410.67 x
      // 12 % = 49.2804: 277.96; the balance 12 days 1,600.00, INSS 121.23;
      // the simplified discount, (4,804.55 - 607.20 = 4,197.35) x 22.5 % -
      // 675.49 = 268.91 (the deductions give 315.72), less the 12.64 1/1's
      // month withheld ((3,204.55 - 607.20) x 7.5 % - 182.16): 256.27.
      {.Nome = "a folha de novembro do outro contrato, paga no mês da rescisão, corrigida",
       .Empresa = 1,
       .Dados = demissao6(UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato)),
       .Novos = {{1, "11/2025"}, {60, "12/2025"}},
       .Primeira = {{1, "11/2025", "Funcs=1"}, {60, "12/2025", "Funcs=6"}},
       .Correcao = {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                    "REFEREVENTO, VALOREVENTO) SELECT 1, 1, CODIGOPERCALCULO, 20, 1, 600, 0 FROM PERIODOCALCULO WHERE "
                    "CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-11-01'"},
       .Segunda = {{1, "11/2025", "Funcs=1"}},
       .Nomeia = {"rescisão do contrato 6: leu o período 13 (folha mensal de 11/2025) do contrato 1, que mudou"},
       .Uma = {{1, "11/2025", "Funcs=1"}, {60, "12/2025", "Funcs=6"}},
       .Valores = {{"SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND "
                    "CODIGOEVENTO = 810",
                    256.27}}},
      // The first month of an average's window: 1/6, admitted 16/06/2025,
      // averages its 13th's overtime from June; June's 10 hours cut to 5
      // names the 13th.
      {.Nome = "a hora extra do primeiro mês da média do 13º corrigida",
       .Empresa = 1,
       .Dados = {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                 "REFEREVENTO, VALOREVENTO) VALUES (1, 6, 2, 20, 1, 600, 0)"},
       .Primeira = {{1, "06/2025", "Funcs=6"}, {20, "11/2025", "Funcs=6"}, {21, "12/2025", "Funcs=6"}},
       .Correcao = {"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 300 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND "
                    "CODIGOPERCALCULO = 2 AND CODIGOEVENTO = 20"},
       .Segunda = {{1, "06/2025", "Funcs=6"}},
       .Nomeia = {"período 7 (13º salário de 12/2025), contrato 6: leu o período 2 (folha mensal de 06/2025) do "
                  "contrato 6, que mudou"},
       .Uma = {{1, "06/2025", "Funcs=6"}, {20, "11/2025", "Funcs=6"}, {21, "12/2025", "Funcs=6"}}},
      // A fixed event in its last month: 1/2's 200.00 (event 40) of June and
      // July 2025 raised to 250.00 names both months.
      {.Nome = "o evento fixo corrigido, no seu último mês",
       .Empresa = 1,
       .Dados = {"INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
                 "COMPETFINAL, REFEREVENTO, VALOREVENTO) VALUES (1, 2, 40, 1, DATE '2025-06-01', DATE '2025-07-01', "
                 "0, 200.00)"},
       .Primeira = {{1, "06/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Correcao = {"UPDATE EVENTOFIXO SET VALOREVENTO = 250.00 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"},
       .Nomeia = {},
       .Uma = {{1, "06/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Valores = {{"SELECT VALOREVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
                    "CODIGOPERCALCULO = 5 AND CODIGOEVENTO = 40",
                    250.00}}},
      // What was paid stays paid: the raise dated back after the termination
      // was paid goes to its complement, calculated after it; the list never
      // names the paid termination. As one pass where the termination was
      // paid before the raise was known and the complement calculated after.
      {.Nome = "o aumento retroativo pago pela rescisão complementar",
       .Empresa = 2,
       .Dados = complementoOutubro,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23},
       .Correcao = {aumento23},
       .Segunda = {complemento23},
       .Uma = {complemento23},
       .UmaAntes = {rescisao23},
       .Valores = pagoEComplemento},
      // The raise entered after the complement was calculated: the complement
      // is named, never the termination.
      {.Nome = "o aumento retroativo depois da rescisão complementar calculada",
       .Empresa = 2,
       .Dados = complementoOutubro,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, complemento23},
       .Correcao = {aumento23},
       .Uma = {complemento23},
       .UmaAntes = {rescisao23},
       .Valores = pagoEComplemento},
      // Asked for again, the paid termination is refused with its complement
      // and the road, and keeps what it paid; the complement pays the raise.
      {.Nome = "a rescisão paga pedida de novo depois do aumento",
       .Empresa = 2,
       .Dados = complementoOutubro,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, complemento23},
       .Correcao = {aumento23},
       .Segunda = {{60, "08/2025", "Funcs=3", 1}},
       .Nomeia = {"Contrato 3 da empresa 2: a rescisão já foi paga e tem depois dela a rescisão "
                  "complementar 2, paga em 10/10/2025, do período 13. O que foi pago fica pago",
                  "exclua antes a rescisão complementar"},
       .Uma = {complemento23},
       .UmaAntes = {rescisao23},
       .Valores = pagoEComplemento},
      // A complement belongs to the period of its payment's competence: the
      // complementary-termination period of 08/2025 has none to calculate
      // (not October's complement, not one for 2/2, who has none), and the
      // termination period of 10/2025 no termination (not the paid one, for
      // its complement paid then): both calculate nothing; October's
      // complement period pays the raise.
      {.Nome = "os períodos de rescisão do mês do desligamento e do pagamento da complementar",
       .Empresa = 2,
       .Dados = complementoOutubro,
       .Novos = {{61, "08/2025"}, {60, "10/2025"}, {61, "10/2025"}},
       .Primeira = {{60, "08/2025", ""}},
       .Correcao = {aumento23},
       .Segunda = {{61, "08/2025", "", 1}, {60, "10/2025", "", 1}, complemento23},
       .Uma = {complemento23},
       .UmaAntes = {{60, "08/2025", ""}},
       .Valores = pagoEComplemento},
      // The road to calculate it again: the complement taken away first; the
      // termination then pays everything once, 12,789.00 (5 % more), INSS on
      // 1,890.00 and 2,835.00, 147.33 + 233.61 = 380.94, net 12,408.06.
      {.Nome = "a rescisão complementar retirada e a rescisão calculada de novo com o aumento",
       .Empresa = 2,
       .Dados = complementoOutubro,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, complemento23},
       .Correcao = {aumento23,
                    "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 2"},
       .Segunda = {rescisao23},
       .Nomeia = {"A rescisão complementar 2 do contrato 3 da empresa 2 não existe mais"},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(5021), 12789.00}, {daRescisao23(5020), 12408.06}}},
      // A complement reads its termination: calculated before it (the
      // guide's 10 overtime hours paid 10/09/2025), it paid the whole
      // termination again, and is named once the termination is calculated;
      // followed, it pays the overtime alone, 245.45 (INSS 22.09, FGTS
      // 19.64, fine 7.86, net 223.36), as the guide's.
      {.Nome = "a rescisão complementar calculada antes da rescisão",
       .Empresa = 2,
       .Dados = Complementar23("2025-09-10", 600),
       .Novos = {{61, "09/2025"}},
       .Primeira = {{61, "09/2025", ""}, rescisao23},
       .Uma = {rescisao23, {61, "09/2025", ""}},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 5021"), 245.45},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 22.09},
                   {doComplemento("E.CODIGOESTRUT = '98.01.07'"), 7.86},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 223.36}}},
      // A complement paid in the next year pays the same 13th: its twelfths
      // counted in the dismissal's year, the notice's September twelfth by
      // the proportional notice as the termination paid it (409), none by
      // the notice itself (403, which ends 14/09: 14 days); its INSS by the
      // bands of August 2025 (Lei 8.212/1991 art. 28 I), not January 2026's;
      // no IRRF (609.00, below Lei 15.270/2025's reduction). As October's.
      {.Nome = "o aumento retroativo pago pela rescisão complementar de janeiro do ano seguinte",
       .Empresa = 2,
       .Dados = Complementar23("2026-01-10", 0),
       .Novos = {{61, "01/2026"}},
       .Primeira = {rescisao23},
       .Correcao = {aumento23},
       .Segunda = {{61, "01/2026", ""}},
       .Uma = {{61, "01/2026", ""}},
       .UmaAntes = {rescisao23},
       .Valores = pagoEComplemento},
      // A complement moved to the next month's payment: the list names it
      // with the period that calculates it now, and calculated there it takes
      // away what it left under the old one (its employer bases and charges,
      // its CAGED remuneration). 2/3 at 12,000.00, 60 overtime hours:
      // 12,000.00 / 220 x 1.5 x 60 = 4,909.09; INSS of August on 6,000.00 +
      // 4,909.09, at the ceiling 951.63 less the 649.60 the termination
      // withheld on 6,000.00, 302.03; FGTS 392.73, the fine 40 % of it alone,
      // 157.09 (Lei 8.036/1990 art. 18 par. 1). Paid in January 2026 no IRRF
      // (4,909.09 up to 5,000.00, Lei 15.270/2025): net 4,607.06.
      {.Nome = "a rescisão complementar levada ao mês seguinte",
       .Empresa = 2,
       .Dados = complementoDezembro,
       .Novos = {{61, "12/2025"}, {61, "01/2026"}},
       .Primeira = {rescisao23, {61, "12/2025", ""}},
       .Correcao = {pagamentoDoComplemento("2026-01-10")},
       .Uma = {rescisao23, {61, "01/2026", ""}},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 5021"), 4909.09},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 302.03},
                   {doComplemento("E.CODIGOESTRUT IN ('98.03.01', '98.03.02', '98.03.03')"), 0.00},
                   {doComplemento("E.CODIGOESTRUT LIKE '98.01.%' AND E.CODIGOESTRUT <> '98.01.07'"), 392.73},
                   {doComplemento("E.CODIGOESTRUT = '98.01.07'"), 157.09},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 4607.06}}},
      // Moved after December's apuração of company 2: what it left in
      // December goes with the move, and the debits of 12/2025 made of it
      // (its charges, its FGTS and the IRRF it withheld paid on 10/12) are
      // named with their road.
      {.Nome = "a rescisão complementar levada ao mês seguinte depois da apuração do mês",
       .Empresa = 2,
       .Dados = complementoDezembro,
       .Novos = {{61, "12/2025"}, {61, "01/2026"}},
       .Primeira = {rescisao23, {61, "12/2025", ""},
                    Tela("{recordsdesk} run TnDPGerarImpostoFederal --db {db} pCompet=12/2025 pIndApuracao=1 "
                         "pCodigoEmpresa=2 --yes")},
       .Correcao = {pagamentoDoComplemento("2026-01-10")},
       .Segunda = {Tela("{recordsdesk} run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=2 --selecao "
                        "CodigoPerCalculo={periodo:61:01/2026} --yes")},
       .Nomeia = {"12/2025: os débitos da DCTFWeb (", "12/2025: os débitos do FGTS Digital",
                  "12/2025: os débitos do IRRF", "rode de novo a apuração dos impostos e contribuições de 12/2025"},
       .Uma = {rescisao23, {61, "01/2026", ""}}},
      // And back: paid in January, brought to December.
      {.Nome = "a rescisão complementar trazida ao mês anterior",
       .Empresa = 2,
       .Dados = complementoJaneiro,
       .Novos = {{61, "12/2025"}, {61, "01/2026"}},
       .Primeira = {rescisao23, {61, "01/2026", ""}},
       .Correcao = {pagamentoDoComplemento("2025-12-10")},
       .Uma = {rescisao23, {61, "12/2025", ""}},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 5021"), 4909.09},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 302.03},
                   {doComplemento("E.CODIGOESTRUT = '98.01.07'"), 157.09},
                   {doComplemento("E.CODIGOESTRUT IN ('98.03.01', '98.03.02', '98.03.03')"), 292.44}}},
      // The IRRF of a complement is its payment month's (Lei 7.713/1988 art.
      // 7 par. 1, the tax monthly by cash basis), and of the INSS only what
      // was withheld in that month is deducted (Lei 9.250/1995 art. 4 V).
      // Paid 10/12/2025, the complement above withholds of August's 951.63
      // only its 302.03: the termination's 649.60 was deducted in August, its
      // month. The simplified discount, 607.20, is larger than 302.03 and is
      // taken instead: 4,909.09 - 607.20 = 4,301.89, at 22.5 % less 675.49,
      // 292.44 (the whole 951.63 deducted gave 214.94); the discount event
      // 607.20 - 302.03 = 305.17; net 4,909.09 - 302.03 - 292.44 = 4,314.62.
      // The termination keeps its 562.63 of August.
      {.Nome = "a rescisão complementar paga depois do mês da rescisão deduz só o INSS dela",
       .Empresa = 2,
       .Dados = complementoDezembro,
       .Novos = {{61, "12/2025"}},
       .Primeira = {rescisao23, {61, "12/2025", ""}},
       .Uma = {rescisao23, {61, "12/2025", ""}},
       .Valores = {{doComplemento("E.CODIGOESTRUT = '98.03.01'"), 292.44},
                   {doComplemento("E.CODIGOESTRUT = '98.06.01'"), 305.17},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 4314.62},
                   {"SELECT SUM(VALORIRRF) FROM IRRFFOLHA WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 2 AND DATAPGTO = DATE '2025-12-10' AND COMPET = DATE '2025-12-01'",
                    292.44},
                   {daRescisao23(810), 562.63}}},
      // Paid in August, the termination's month, the complement's IRRF is
      // the month's, less what the termination withheld: the balance
      // 6,000.00 and the overtime 4,909.09 less all of August's INSS, 951.63
      // (larger than the simplified discount), 9,957.46; at 27.5 % less
      // 908.73, 1,829.57, less the termination's 562.63: 1,266.94 (the
      // termination's 649.60 deducted again gave 1,088.30); net 4,909.09 -
      // 302.03 - 1,266.94 = 3,340.12.
      {.Nome = "a rescisão complementar paga no mês da rescisão",
       .Empresa = 2,
       .Dados = complementoPago("2025-08-28"),
       .Novos = {{61, "08/2025"}},
       .Primeira = {rescisao23, {61, "08/2025", ""}},
       .Uma = {rescisao23, {61, "08/2025", ""}},
       .Valores = {{doComplemento("E.CODIGOESTRUT = '98.03.01'"), 1266.94},
                   {doComplemento("E.CODIGOESTRUT = '98.06.01'"), 0.00},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 3340.12},
                   {daRescisao23(810), 562.63}}},
      // The employer step of the dismissal's month takes the complement's
      // FGTS termination bases (its overtime, 245.45, of 08/2025) whether it
      // runs before the complement or after it: August's termination period
      // calculated whole (2/2; the paid 2/3 refused, ending 1).
      {.Nome = "o período de rescisão de agosto calculado depois da rescisão complementar",
       .Empresa = 2,
       .Dados = Complementar23("2025-10-10", 600),
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}, {60, "08/2025", "", 1}},
       .Uma = {rescisao23, {60, "08/2025", "", 1}, {61, "10/2025", ""}},
       .Valores = {{"SELECT SUM(VALOR) FROM CALCULORESCISAOESOCIAL WHERE CODIGOEMPRESA = 2 AND "
                    "CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2 AND COMPETPERAPUR = DATE '2025-08-01'",
                    245.45}}},
      // An entry in the termination's own movement (10 overtime hours, event
      // 20) is paid by it: 3,600.00 / 220 x 1.5 x 10 = 245.45; INSS on the
      // balance 1,800.00 + 245.45, 113.85 + 527.45 x 9 % = 161.32, and
      // 220.23 on the 13th's 2,700.00; FGTS 8 % of 4,925.45, 394.04 (the
      // notice's and the 13th's apart), and the fine 40 % of 18,000.00 +
      // 898.04, 7,559.22; net 12,043.90. The list names the termination.
      {.Nome = "a hora extra lançada no movimento da rescisão",
       .Empresa = 2,
       .Primeira = {rescisao23},
       .Correcao = {"INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                    "SEQ, VALOREVENTO, REFEREVENTO) VALUES (2, 3, 0, 20, 1, 0, 600)"},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(20), 245.45},
                   {daRescisao23(800), 161.32},
                   {daRescisao23(820), 394.04},
                   {daRescisao23(823), 7559.22},
                   {daRescisao23(5021), 12425.45},
                   {daRescisao23(5020), 12043.90}}},
      // Two complements of other amounts with the same event, each paying
      // what its own movement holds less what was paid before it: the 10
      // overtime hours of October's (600 minutes), and November's, entered as
      // the 20 hours of both (1,200 minutes). October's reads its own movement
      // whatever November's holds (it read none, as if November's, paid later,
      // were the event's only one): 3,600.00 / 220 x 1.5 x 10 = 245.45; INSS
      // of August on 1,800.00 + 245.45, 161.32 less the termination's 139.23,
      // 22.09; net 223.36. November's: 20 hours, 490.91, less October's
      // 245.45, 245.46; INSS on 1,800.00 + 490.91, 113.85 + 772.91 x 9 % =
      // 183.41 less 139.23 and 22.09, 22.09; net 223.37. No IRRF (below the
      // simplified discount).
      {.Nome = "duas rescisões complementares de outras verbas com o mesmo evento",
       .Empresa = 2,
       .Dados = [] {
         std::vector<std::string> r = Complementar23("2025-10-10", 600);
         for (std::string& x : Complementar23("2025-11-10", 1200, 4, 3)) r.push_back(std::move(x));
         return r;
       }(),
       .Novos = {{61, "10/2025"}, {61, "11/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}, {61, "11/2025", ""}},
       .Uma = {rescisao23, {61, "10/2025", ""}, {61, "11/2025", ""}},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 20"), 245.45},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 22.09},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 223.36},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 20",
                    245.46},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 800",
                    22.09},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 5020",
                    223.37}}},
      // A raise dated back paid by a complement of the termination's month:
      // 2/3 at 12,000.00, raised 5 % from 01/08 (12,600.00) after the
      // termination was paid, the complement paid 28/08/2025. It pays 5 % of
      // each item, 2,030.00; INSS of August on the balance 6,300.00, 113.85 +
      // 114.8292 + 167.634 + 2,109.16 x 14 % = 691.60 less the termination's
      // 649.60, 42.00 (the 13th's at the ceiling both times). Its IRRF is
      // August's, less what the termination withheld: 6,300.00 - 691.60 =
      // 5,608.40 at 27.5 % less 908.73, 633.58, less 562.63: 70.95 (the
      // termination's 649.60 deducted twice left none); the 13th's 9,450.00 -
      // 951.63 = 8,498.37, 1,428.32 less 1,304.57: 123.75; net 2,030.00 -
      // 42.00 - 70.95 - 123.75 = 1,793.30.
      {.Nome = "o aumento retroativo pago pela rescisão complementar do mês da rescisão",
       .Empresa = 2,
       .Dados = complementoPagoSemHoras("2025-08-28"),
       .Novos = {{61, "08/2025"}},
       .Primeira = {rescisao23},
       .Correcao = {"INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                    "VALORSAL) VALUES (2, 3, DATE '2025-08-01', 1, 1, 12600.00)"},
       .Segunda = {{61, "08/2025", ""}},
       .Uma = {{61, "08/2025", ""}},
       .UmaAntes = {rescisao23},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 5021"), 2030.00},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 42.00},
                   {doComplemento("E.CODIGOESTRUT = '98.03.01'"), 70.95},
                   {doComplemento("E.CODIGOESTRUT = '98.03.03'"), 123.75},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 1793.30},
                   {daRescisao23(810), 562.63}}},
      // 2/3 at 12,000.00: October's complement of 60 overtime hours (4,909.09,
      // INSS 302.03, IRRF 292.44 as December's above) and November's, entered
      // as the 120 hours of both: 9,818.18 less October's 4,909.09, 4,909.09;
      // August's INSS at the ceiling, 951.63, was all withheld by the
      // termination and October's (649.60 + 302.03): none. Its IRRF is
      // November's alone, where no INSS was withheld: the simplified discount,
      // 4,909.09 - 607.20 = 4,301.89, at 22.5 % less 675.49, 292.44 (October's
      // 302.03 taken off again gave 224.48); net 4,616.65.
      {.Nome = "a segunda rescisão complementar paga em outro mês não deduz o INSS da primeira",
       .Empresa = 2,
       .Dados = [&] {
         std::vector<std::string> r = complementoPago("2025-10-10");
         for (std::string& x : Complementar23("2025-11-10", 7200, 4, 3)) r.push_back(std::move(x));
         return r;
       }(),
       .Novos = {{61, "10/2025"}, {61, "11/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}, {61, "11/2025", ""}},
       .Uma = {rescisao23, {61, "10/2025", ""}, {61, "11/2025", ""}},
       .Valores = {{doComplemento("E.CODIGOESTRUT = '98.03.01'"), 292.44},
                   {"SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V JOIN EVENTO E ON E.CODIGOEVENTO = "
                    "V.CODIGOEVENTO WHERE V.CODIGOEMPRESA = 2 AND V.CODIGOFUNCCONTR = 3 AND V.COMPLEMENTAR = 3 "
                    "AND E.CODIGOESTRUT = '98.03.01'",
                    292.44},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 20",
                    4909.09},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 800",
                    0.00},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 5020",
                    4616.65}}},
      // Two complements of one contract paid in the same month, each its own
      // result, calculated by one run of October's period in their numbers'
      // order (the period's command calculates both): 2/3 at 12,000.00,
      // complement 2 (paid 10/10/2025) of 60 overtime hours and complement
      // 3 (paid 20/10/2025) entered as the 120 hours of both. Complement 2
      // as in a month of its own: 4,909.09, INSS 302.03, IRRF 292.44 (the
      // simplified 607.20 larger than 302.03), net 4,314.62. Complement 3:
      // 9,818.18 less complement 2's 4,909.09, 4,909.09; August's INSS at
      // the ceiling already withheld (649.60 + 302.03 = 951.63): none. Its
      // IRRF is October's, both paid in it (Lei 7.713/1988 art. 7 par. 1):
      // 4,909.09 + 4,909.09 = 9,818.18 less the simplified 607.20 (larger
      // than the month's INSS, 302.03), 9,210.98 at 27.5 % less 908.73,
      // 1,624.29, less complement 2's 292.44: 1,331.85; FGTS 8 % of 9,818.18,
      // 785.45, less complement 2's 392.73, 392.72, the fine 40 % of it,
      // 157.09 (Lei 8.036/1990 art. 18 par. 1); net 4,909.09 - 1,331.85 =
      // 3,577.24. Calculated again, complement 2 never takes complement 3,
      // paid after it, as paid before.
      {.Nome = "duas rescisões complementares do mesmo contrato pagas no mesmo mês",
       .Empresa = 2,
       .Dados = doisNoMes,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}, {61, "10/2025", ""}},
       .Uma = {rescisao23, {61, "10/2025", ""}},
       .Valores = {{daTerceira("V.CODIGOEVENTO = 20"), 4909.09},
                   {daTerceira("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 0.00},
                   {daTerceira("E.CODIGOESTRUT = '98.03.01'"), 1331.85},
                   {daTerceira("E.CODIGOESTRUT LIKE '98.01.%' AND E.CODIGOESTRUT <> '98.01.07'"), 392.72},
                   {daTerceira("E.CODIGOESTRUT = '98.01.07'"), 157.09},
                   {daTerceira("V.CODIGOEVENTO = 5020"), 3577.24},
                   {"SELECT SUM(VALORIRRF) FROM IRRFFOLHA WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 3 AND DATAPGTO = DATE '2025-10-20'",
                    1331.85},
                   {doComplemento("V.CODIGOEVENTO = 20"), 4909.09},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 302.03},
                   {doComplemento("E.CODIGOESTRUT = '98.03.01'"), 292.44},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 4314.62},
                   {daRescisao23(810), 562.63}}},
      // The list tells them apart: complement 3's movement corrected to 110
      // hours names it alone; the period's command pays 9,000.00 less
      // complement 2's 4,909.09, 4,090.91; October's IRRF on 9,000.00 -
      // 607.20 = 8,392.80, 2,308.02 less 908.73, 1,399.29, less 292.44:
      // 1,106.85; net 2,984.06. Complement 2 stays as it was.
      {.Nome = "a segunda rescisão complementar do mês corrigida",
       .Empresa = 2,
       .Dados = doisNoMes,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}},
       .Correcao = {"UPDATE RESCISAOMOVIM SET REFEREVENTO = 6600 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2")},
       .Nomeia = {"rescisão complementar 3 do contrato 3: os lançamentos da rescisão mudaram"},
       .Uma = {rescisao23, {61, "10/2025", ""}},
       .Valores = {{daTerceira("V.CODIGOEVENTO = 20"), 4090.91},
                   {daTerceira("E.CODIGOESTRUT = '98.03.01'"), 1106.85},
                   {daTerceira("V.CODIGOEVENTO = 5020"), 2984.06},
                   {doComplemento("E.CODIGOESTRUT = '98.03.01'"), 292.44},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 4314.62}},
       .NaoNomeia = {"rescisão complementar 2 do contrato 3"}},
      // The first one corrected to 80 hours names both, the second for what
      // it read of the first: complement 2 pays 6,545.45 (INSS 302.03 as
      // before), IRRF 6,545.45 - 607.20 = 5,938.25, 1,633.02 less 908.73,
      // 724.29; complement 3, 9,818.18 - 6,545.45 = 3,272.73, October's IRRF
      // 1,624.29 less 724.29, 900.00; net 2,372.73.
      {.Nome = "a primeira rescisão complementar do mês corrigida",
       .Empresa = 2,
       .Dados = doisNoMes,
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisao23, {61, "10/2025", ""}},
       .Correcao = {"UPDATE RESCISAOMOVIM SET REFEREVENTO = 4800 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 2"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2")},
       .Nomeia = {"rescisão complementar 2 do contrato 3: os lançamentos da rescisão mudaram",
                  "rescisão complementar 3 do contrato 3: leu a rescisão complementar 2 do contrato 3"},
       .Uma = {rescisao23, {61, "10/2025", ""}},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 20"), 6545.45},
                   {doComplemento("E.CODIGOESTRUT = '98.03.01'"), 724.29},
                   {daTerceira("V.CODIGOEVENTO = 20"), 3272.73},
                   {daTerceira("E.CODIGOESTRUT = '98.03.01'"), 900.00},
                   {daTerceira("V.CODIGOEVENTO = 5020"), 2372.73}}},
      // A complement of another kind than other amounts reads, of each event,
      // the movement of the latest paid row, the termination's too: 2/3's
      // complement of the same month (kind 2, paid 28/08/2025), calculated,
      // is named once an entry goes into the paid termination's movement (10
      // overtime hours, event 20), and the list's road has it pay them, the
      // termination staying as paid: 3,600.00 / 220 x 1.5 x 10 = 245.45; INSS
      // of August on 1,800.00 + 245.45, 245.45 x 9 % = 22.09 (the band from
      // 1,518.01 to 2,793.88); FGTS 19.64 and the fine 40 % of it, 7.86; no
      // IRRF (August's 2,045.45 less the simplified discount 607.20, larger
      // than its INSS 161.32, is within the exempt band); net 223.36.
      {.Nome = "a hora extra lançada no movimento da rescisão lida pela complementar do mesmo mês",
       .Empresa = 2,
       .Dados = Complementar23("2025-08-28", 0, 2),
       .Novos = {{61, "08/2025"}},
       .Primeira = {rescisao23, {61, "08/2025", ""}},
       .Correcao = {"INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                    "SEQ, VALOREVENTO, REFEREVENTO) VALUES (2, 3, 0, 20, 1, 0, 600)"},
       .Uma = {{61, "08/2025", ""}},
       .UmaAntes = {rescisao23},
       .Valores = {{doComplemento("V.CODIGOEVENTO = 20"), 245.45},
                   {doComplemento("E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')"), 22.09},
                   {doComplemento("E.CODIGOESTRUT IN ('98.03.01', '98.03.02', '98.03.03')"), 0.00},
                   {doComplemento("E.CODIGOESTRUT LIKE '98.01.%' AND E.CODIGOESTRUT <> '98.01.07'"), 19.64},
                   {doComplemento("E.CODIGOESTRUT = '98.01.07'"), 7.86},
                   {doComplemento("V.CODIGOEVENTO = 5020"), 223.36},
                   {daRescisao23(5021), 12180.00},
                   {daRescisao23(5020), 11820.54}}},
      // A termination dated on a month's first day is that month's: its
      // notice corrected names it and September's payroll, which shows it.
      {.Nome = "a rescisão do dia 1º do mês corrigida depois da folha do mês",
       .Empresa = 2,
       .Dados = primeiroDeSetembro,
       .Novos = {{60, "09/2025"}, {1, "09/2025"}},
       .Primeira = setembroDe23,
       .Correcao = {"UPDATE RESCISAO SET DIASAVISOPREVIOPROP = 27 WHERE CODIGOEMPRESA = 2 AND "
                    "CODIGOFUNCCONTR = 3"},
       .Uma = setembroDe23},
  };
}

// A value of a contract's rows, for `Valores`: the event's value (or base)
// in a table whose rows carry their period, of the period of kind `tipo`.
// (of the competence `compet`, "2025-10-01", when given).
inline std::string ValorDoTipo(const char* tabela, int contrato, int evento, int tipo,
                               const char* compet = nullptr) {
  return std::string("SELECT COALESCE(SUM(X.VALOREVENTO), 0) FROM ") + tabela +
         " X JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = X.CODIGOEMPRESA AND P.CODIGOPERCALCULO = "
         "X.CODIGOPERCALCULO WHERE X.CODIGOEMPRESA = 1 AND X.CODIGOFUNCCONTR = " +
         std::to_string(contrato) + " AND X.CODIGOEVENTO = " + std::to_string(evento) +
         " AND P.CODIGOTIPOCALC = " + std::to_string(tipo) +
         (compet != nullptr ? std::string(" AND P.COMPET = DATE '") + compet + "'" : std::string());
}
// The same of a table without a period (the receipts' and the terminations'
// events), over all the contract's rows.
inline std::string ValorDoContrato(const char* tabela, int contrato, int evento) {
  return std::string("SELECT COALESCE(SUM(VALOREVENTO), 0) FROM ") + tabela +
         " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) +
         " AND CODIGOEVENTO = " + std::to_string(evento);
}

// One person's two contracts (1/1 and 1/6, CasosFolhaDemoSomaDoMes.h) in
// every order of calculation, by each registration: together and calculated
// again, 1/1 and then 1/6, 1/6 and then 1/1, each alone; then the road the
// stale list gives (what read the other's absence, and what read that, of
// one period go together, in the run's order): the stored rows equal one
// pass of the two together, with the law's one ceiling and one tax (Lei
// 8.212/1991 art. 28 par. 5; Lei 7.713/1988 art. 7 par. 1), each contract's
// share the one pass's. A run of the two leaves out what the contract it
// calculates later holds of the run's own source (replaced at its turn); a
// contract calculated alone reads what the other holds.
inline std::vector<TCasoUmaPassagem> CasosDaPessoaEmDoisContratos(int grupo) {
  using R = TRegistroDosContratos;
  const std::pair<const char*, R> registros[] = {{"outro contrato", R::OutroContrato},
                                                 {"cada um o outro", R::CadaUmOOutro},
                                                 {"múltiplos vínculos", R::MultiplosVinculos}};
  struct TOrdem {
    const char* Nome;
    std::vector<const char*> Primeira;
    // The road: what the list names of the period, together (the registration
    // of one way names only the contract that read the other's absence).
    std::vector<const char*> Segunda, SegundaUmSentido;
    // By the list alone (no road given): the contract calculated before the
    // other, having read its absence, is named when the other is calculated.
    bool NomeiaOSegundo = false;
  };
  const TOrdem ordens[] = {
      {"juntos e calculados de novo", {"'Funcs=1;6'"}, {"'Funcs=1;6'"}, {"'Funcs=1;6'"}},
      {"1/1 e depois 1/6", {"Funcs=1", "Funcs=6"}, {"'Funcs=1;6'"}, {}},
      {"1/6 e depois 1/1", {"Funcs=6", "Funcs=1"}, {"'Funcs=1;6'"}, {"Funcs=6"}},
  };
  // The same orders with no road but the list's: its screen, then what it
  // names until nothing is stale.
  const TOrdem pelaLista[] = {
      {"juntos, pela lista", {"'Funcs=1;6'"}, {}, {}},
      {"1/1 e depois 1/6, pela lista", {"Funcs=1", "Funcs=6"}, {}, {}},
      {"1/6 e depois 1/1, pela lista", {"Funcs=6", "Funcs=1"}, {}, {}, true},
  };
  const TPassoCalculo tela = Tela("run TnMoxDPResultadosDesatualizados --db {db} \"pCodigoEmpresa=1\"");
  auto passos = [](int tipo, const char* compet, const std::vector<const char*>& funcs) {
    std::vector<TPassoCalculo> r;
    for (const char* f : funcs) r.push_back({tipo, compet, f});
    return r;
  };
  std::vector<TCasoUmaPassagem> r;
  auto porOrdem = [&](const std::string& fonte, auto&& dados, std::vector<std::pair<int, const char*>> novos,
                      std::vector<TPassoCalculo> antes, int tipo, const char* compet,
                      std::vector<std::pair<std::string, double>> valores) {
    for (const auto& [nomeRegistro, registro] : registros) {
      for (const TOrdem& o : ordens) {
        TCasoUmaPassagem k;
        k.Nome = fonte + ", " + nomeRegistro + ": " + o.Nome;
        k.Empresa = 1;
        k.Dados = dados(registro);
        k.Novos = novos;
        k.Primeira = antes;
        for (const TPassoCalculo& p : passos(tipo, compet, o.Primeira)) k.Primeira.push_back(p);
        k.Segunda = passos(tipo, compet, registro == R::OutroContrato ? o.SegundaUmSentido : o.Segunda);
        k.Uma = antes;
        k.Uma.push_back({tipo, compet, "'Funcs=1;6'"});
        k.Valores = valores;
        r.push_back(std::move(k));
      }
      for (const TOrdem& o : pelaLista) {
        TCasoUmaPassagem k;
        k.Nome = fonte + ", " + nomeRegistro + ": " + o.Nome;
        k.Empresa = 1;
        k.Dados = dados(registro);
        k.Novos = novos;
        k.Primeira = antes;
        for (const TPassoCalculo& p : passos(tipo, compet, o.Primeira)) k.Primeira.push_back(p);
        k.Segunda = {tela};
        // (By multiple links 1/1's 13th writes 1/6's on the sum, calculated
        // with it: nothing is left stale.)
        if (o.NomeiaOSegundo && !(tipo == 21 && registro == R::MultiplosVinculos))
          k.Nomeia = {"contrato 6: o outro contrato da pessoa mudou"};
        else if (!o.NomeiaOSegundo)
          k.NaoNomeia = {"Resultados desatualizados"};
        k.Uma = antes;
        k.Uma.push_back({tipo, compet, "'Funcs=1;6'"});
        k.Valores = valores;
        r.push_back(std::move(k));
      }
    }
  };
  if (grupo == 0) {
    // The receipts of 16/07/2026 (paid 14/07), 4,000.00 each: 5,333.33 a
    // receipt; 1/1 INSS 121.575 + 115.3656 + 174.1716 + 979.06 x 14 % =
    // 548.18, IRRF (5,333.33 - 607.20) x 27.5 % - 908.73 = 390.96 less the
    // reduction 978.62 - 0.133145 x 5,333.33 = 268.51: 122.45 (Lei
    // 15.270/2025); 1/6 INSS the ceiling 988.09 less 548.18 = 439.91, IRRF
    // (10,666.66 - 988.09) x 27.5 % - 908.73 = 1,752.88 less 122.45 =
    // 1,630.43. Alone first, 1/6 paid 548.18 as well (1,096.36 for the
    // ceiling 988.09) and the IRRF of the sum came out 1,723.10.
    porOrdem(
        "os recibos de férias",
        [](R registro) {
          std::vector<std::string> sql = UmaPessoaEmDoisContratos(registro, "4000", "4000");
          for (const auto& [contrato, aquisitivo] : {std::pair{1, "2025-02-01"}, std::pair{6, "2025-06-16"}})
            for (const std::string& x :
                 ReciboFerias(contrato, aquisitivo, "2026-07-16", "2026-08-14", 30, "2026-07-14"))
              sql.push_back(x);
          return sql;
        },
        {{50, "07/2026"}}, {}, 50, "07/2026",
        {{ValorDoContrato("FERIASEVENTO", 1, 801), 548.18},
         {ValorDoContrato("FERIASEVENTO", 6, 801), 439.91},
         {ValorDoContrato("FERIASEVENTO", 1, 811), 122.45},
         {ValorDoContrato("FERIASEVENTO", 6, 811), 1630.43}});
  } else if (grupo == 1) {
    // The 13th of 2025 at the demo's salaries (1/1 4,850.00, 1/6 3,000.00
    // admitted 16/06: 7/12, 1,750.00): 1/1 alone INSS 113.85 + 114.8292 +
    // 167.634 + 659.17 x 14 % = 488.60, IRRF (4,850.00 - 607.20) x 22.5 % -
    // 675.49 = 279.14; the sum 6,600.00: INSS 733.60, 1/6 245.00; IRRF
    // (6,600.00 - 733.60) x 27.5 % - 908.73 = 704.53, 1/6 425.39.
    porOrdem("o 13º salário", [](R registro) { return UmaPessoaEmDoisContratos(registro, nullptr, nullptr); },
             {}, {{20, "11/2025", "'Funcs=1;6'"}}, 21, "12/2025",
             {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 488.60},
              {ValorDoTipo("CALCULOEVENTO", 6, 802, 21), 245.00},
              {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 279.14},
              {ValorDoTipo("CALCULOEVENTO", 6, 812, 21), 425.39}});
    // 1/6 (registering 1/1 one way) dismissed on 12/12/2025 and its
    // termination calculated before 1/1's 13th: it read no 13th of 1/1 and
    // 1/1's 13th (4,850.00) reads no termination, the person's 13th INSS
    // 488.60 + 112.50 = 601.10 and IRRF 279.14 + 0; named, the termination
    // calculated again takes the sum's 6,350.00 less the 13th: INSS 698.60 -
    // 488.60 = 210.00, IRRF (6,350.00 - 698.60) x 27.5 % - 908.73 = 645.41 less
    // 279.14 = 366.27, as one pass of the 13th and then the termination.
    TCasoUmaPassagem k;
    k.Nome = "a rescisão de 1/6 calculada antes do 13º de 1/1, outro contrato";
    k.Empresa = 1;
    k.Dados = UmaPessoaEmDoisContratos(R::OutroContrato, nullptr, nullptr);
    for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                 "2025-06-16", "2025-12-13", "2025-12-27", 15))
      k.Dados.push_back(x);
    k.Novos = {{60, "12/2025"}};
    k.Primeira = {{20, "11/2025", "'Funcs=1;6'"}, {60, "12/2025", "Funcs=6"}, {21, "12/2025", "Funcs=1"}};
    k.Segunda = {{60, "12/2025", "Funcs=6"}};
    k.Uma = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "Funcs=1"}, {60, "12/2025", "Funcs=6"}};
    k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 488.60},
                 {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 279.14},
                 {ValorDoContrato("RESCISAOEVENTO", 6, 802), 210.00},
                 {ValorDoContrato("RESCISAOEVENTO", 6, 812), 366.27}};
    // The same by the list alone: the termination read the absence of 1/1's
    // 13th, and is named once the 13th is calculated.
    TCasoUmaPassagem pelaLista = k;
    pelaLista.Nome += ", pela lista";
    pelaLista.Segunda = {tela};
    pelaLista.Nomeia = {"rescisão do contrato 6: o outro contrato da pessoa mudou"};
    r.push_back(std::move(k));
    r.push_back(std::move(pelaLista));
  } else if (grupo == 4) {
    // 1/1 (2,200.00) and 1/6 (1,600.00), 1/6 registering 1/1 one way and
    // resigning on 12/12/2025 (paid 22/12): its termination's balance, 12
    // days of 1,600.00 = 640.00, takes 1/1's December of the same
    // competence (Lei 8.212/1991 art. 28 par. 5). 1/1 alone 113.85 + 682.00
    // x 9 % = 175.23; the sum 2,840.00, 113.85 + 114.8292 + 46.12 x 12 % =
    // 234.21: 1/6 58.98 (alone 640.00 x 7.5 % = 48.00). 1/1 raised to
    // 3,000.00 from 01/12 after both were calculated: 1/1 113.85 + 114.8292
    // + 206.12 x 12 % = 253.41, the sum 3,640.00 113.85 + 114.8292 + 846.12
    // x 12 % = 330.21, 1/6 76.80. The termination calculated first read the
    // absence of 1/1's December; followed, the list calculates December
    // before the termination that reads it.
    const std::string aumento =
        "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
        "VALUES (1, 1, DATE '2025-12-01', 1, 1, 3000.00)";
    const TPassoCalculo dezembro = {1, "12/2025", "Funcs=1"}, rescisao = {60, "12/2025", "Funcs=6"};
    // The list's lines (periods 13 December, 14 the termination); its roads
    // taken in its order, each once, leave nothing stale (no road given: the
    // list's alone, until nothing is).
    const std::string primeiraLinha = "1. Empresa 1, período 13 (folha mensal de 12/2025), contrato 1: ";
    const std::string depoisDeDezembro =
        "2. Empresa 1, período 14 (rescisão de 12/2025), rescisão do contrato 6: ";
    const struct {
      const char* Nome;
      bool RescisaoPrimeiro, Aumento;
      std::vector<TPassoCalculo> Caminho;
      double Inss1, Inss6;
      std::vector<std::string> Nomeia;
    } casos[] = {
        {"a rescisão de 1/6 calculada antes de dezembro de 1/1, pela lista", true, false, {}, 175.23, 58.98,
         {"1. Empresa 1, período 14 (rescisão de 12/2025), rescisão do contrato 6: o outro contrato da "
          "pessoa mudou"}},
        {"a rescisão de 1/6 calculada antes de dezembro de 1/1, calculada de novo", true, false, {rescisao},
         175.23, 58.98,
         {"1. Empresa 1, período 14 (rescisão de 12/2025), rescisão do contrato 6: o outro contrato da "
          "pessoa mudou"}},
        {"dezembro de 1/1 e a rescisão de 1/6, um aumento de 1/1 depois", false, true, {dezembro, rescisao},
         253.41, 76.80,
         {primeiraLinha + "o salário do contrato mudou",
          depoisDeDezembro + "leu o período 13 (folha mensal de 12/2025) do contrato 1, que também está"}},
        {"a rescisão de 1/6 e dezembro de 1/1, um aumento de 1/1 depois", true, true, {dezembro, rescisao},
         253.41, 76.80,
         {primeiraLinha + "o salário do contrato mudou", depoisDeDezembro + "o outro contrato da pessoa mudou"}},
    };
    for (const auto& c : casos) {
      TCasoUmaPassagem k;
      k.Nome = c.Nome;
      k.Empresa = 1;
      k.Dados = UmaPessoaEmDoisContratos(R::OutroContrato, "2200", "1600");
      for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                   "2025-06-16", "2025-12-13", "2025-12-27", 15))
        k.Dados.push_back(x);
      k.Novos = {{1, "12/2025"}, {60, "12/2025"}};
      k.Primeira = c.RescisaoPrimeiro ? std::vector{rescisao, dezembro} : std::vector{dezembro, rescisao};
      if (c.Aumento) k.Correcao = {aumento};
      k.Segunda = {tela};
      k.Nomeia = c.Nomeia;
      if (!c.Caminho.empty()) {
        k.Segunda.insert(k.Segunda.end(), c.Caminho.begin(), c.Caminho.end());
        k.Segunda.push_back(tela);
        k.NomeiaNoUltimo = {"Empresa 1: nenhum resultado desatualizado"};
      }
      k.Uma = {dezembro, rescisao};
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-12-01"), c.Inss1},
                   {ValorDoContrato("RESCISAOEVENTO", 6, 800), c.Inss6},
                   {ValorDoContrato("RESCISAOEVENTO", 6, 802), 60.00}};
      r.push_back(std::move(k));
    }
  } else if (grupo == 5) {
    // 1/1 (2,200.00) and 1/6 (1,600.00) each registering the other, or by
    // multiple links; 1/6 resigns on 12/12/2025, its 13th 6/12 of 1,600.00 =
    // 800.00. 1/1's 13th (19/12) and then the termination, and 1/1 raised to
    // 6,000.00 from 01/10: the 13th comes first in the order and pays alone,
    // INSS 396.3132 + 1,809.17 x 14 % = 649.60, IRRF (6,000.00 - 649.60) x
    // 27.5 % - 908.73 = 562.63; the termination the rest of the sum 6,800.00,
    // INSS 396.3132 + 2,609.17 x 14 % = 761.60 less 649.60 = 112.00, IRRF
    // (6,800.00 - 761.60) x 27.5 % - 908.73 = 751.83 less 562.63 = 189.20.
    // (The 13th calculated again read the stored termination, 78.18 of the
    // sum 3,000.00 before the raise, and took the rest: 683.42 and 751.83;
    // by multiple links the termination kept 112.00, 795.42 in all.)
    const TPassoCalculo decimo = {21, "12/2025", "Funcs=1"}, rescisao = {60, "12/2025", "Funcs=6"};
    for (const auto& [nomeRegistro, registro] : {registros[1], registros[2]})
      for (const bool peloCaminho : {false, true}) {
        TCasoUmaPassagem k;
        k.Nome = std::string("o 13º de 1/1 e a rescisão de 1/6, um aumento de 1/1 depois, ") +
                 nomeRegistro + (peloCaminho ? ", cada um uma vez" : ", pela lista");
        k.Empresa = 1;
        k.Dados = UmaPessoaEmDoisContratos(registro, "2200", "1600");
        for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                     "2025-06-16", "2025-12-13", "2025-12-27", 15))
          k.Dados.push_back(x);
        k.Novos = {{60, "12/2025"}};
        k.Primeira = {decimo, rescisao};
        k.Correcao = {
            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
            "VALORSAL) VALUES (1, 1, DATE '2025-10-01', 1, 1, 6000.00)"};
        k.Segunda = {tela};
        k.Nomeia = {
            "1. Empresa 1, período 7 (13º salário de 12/2025), contrato 1: o salário do contrato mudou",
            "2. Empresa 1, período 13 (rescisão de 12/2025), rescisão do contrato 6: leu o período 7"};
        if (peloCaminho) {
          k.Segunda.insert(k.Segunda.end(), {decimo, rescisao, tela});
          k.NomeiaNoUltimo = {"Empresa 1: nenhum resultado desatualizado"};
        }
        k.Uma = k.Primeira;
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 649.60},
                     {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 562.63},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 802), 112.00},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 812), 189.20}};
        r.push_back(std::move(k));
      }
    // The other orders the clerk may run them in: the termination first, or
    // the 13th of both contracts selected together, with or without the
    // raise. The law fixes the INSS and the tax of the sum, not which
    // contract's row carries which part: one order of calculation, the 13th
    // and then the termination, gives each its share whatever the order the
    // clerk ran them in. Before the
    // raise, the 13th alone 2,200.00: INSS 113.85 + 682.00 x 9 % = 175.23,
    // IRRF none ((2,200.00 - 607.20) below 2,428.80); the sum 3,000.00:
    // 113.85 + 114.8292 + 206.12 x 12 % = 253.41, the termination 78.18,
    // IRRF none ((3,000.00 - 607.20) below 2,428.80). The termination first
    // withholds 800.00 x 7.5 % = 60.00 alone and read that there was no 13th:
    // the list names it once the 13th is stored, and calculated again it
    // takes the rest. (The 13th that read the stored termination took 253.41
    // - 60.00 = 193.41, and the termination again 60.00.)
    const TPassoCalculo juntos = {21, "12/2025", "'Funcs=1;6'"};
    const struct {
      const char* Nome;
      std::vector<TPassoCalculo> Primeira;
      bool Aumento;
      std::vector<TPassoCalculo> Caminho;  // each once, before the list says nothing is stale
      double Inss1, Irrf1, Inss6, Irrf6;
    } ordens[] = {
        {"a rescisão de 1/6 e depois o 13º de 1/1, pela lista", {rescisao, decimo}, false, {}, 175.23, 0, 78.18,
         0},
        {"a rescisão de 1/6 e depois o 13º de 1/1, cada um uma vez", {rescisao, decimo}, false, {rescisao},
         175.23, 0, 78.18, 0},
        {"a rescisão de 1/6 e depois o 13º de 1/1, um aumento de 1/1 depois, pela lista", {rescisao, decimo},
         true, {}, 649.60, 562.63, 112.00, 189.20},
        {"a rescisão de 1/6 e depois o 13º de 1/1, um aumento de 1/1 depois, cada um uma vez",
         {rescisao, decimo}, true, {decimo, rescisao}, 649.60, 562.63, 112.00, 189.20},
        {"o 13º dos dois juntos e a rescisão de 1/6, um aumento de 1/1 depois", {juntos, rescisao}, true,
         {juntos, rescisao}, 649.60, 562.63, 112.00, 189.20},
        {"a rescisão de 1/6 e o 13º dos dois juntos, um aumento de 1/1 depois", {rescisao, juntos}, true,
         {juntos, rescisao}, 649.60, 562.63, 112.00, 189.20},
    };
    for (const auto& [nomeRegistro, registro] : {registros[1], registros[2]})
      for (const auto& o : ordens) {
        TCasoUmaPassagem k;
        k.Nome = std::string(o.Nome) + ", " + nomeRegistro;
        k.Empresa = 1;
        k.Dados = UmaPessoaEmDoisContratos(registro, "2200", "1600");
        for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                     "2025-06-16", "2025-12-13", "2025-12-27", 15))
          k.Dados.push_back(x);
        k.Novos = {{60, "12/2025"}};
        k.Primeira = o.Primeira;
        if (o.Aumento)
          k.Correcao = {
              "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
              "VALORSAL) VALUES (1, 1, DATE '2025-10-01', 1, 1, 6000.00)"};
        k.Segunda = {tela};
        k.Nomeia = {o.Aumento ? "1. Empresa 1, período 7 (13º salário de 12/2025), contrato 1: o salário do "
                                "contrato mudou"
                              : "1. Empresa 1, período 13 (rescisão de 12/2025), rescisão do contrato 6: o "
                                "outro contrato da pessoa mudou"};
        if (!o.Caminho.empty()) {
          k.Segunda.insert(k.Segunda.end(), o.Caminho.begin(), o.Caminho.end());
          k.Segunda.push_back(tela);
          k.NomeiaNoUltimo = {"Empresa 1: nenhum resultado desatualizado"};
        }
        k.Uma = {decimo, rescisao};
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), o.Inss1},
                     {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), o.Irrf1},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 802), o.Inss6},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 812), o.Irrf6}};
        r.push_back(std::move(k));
      }
    // 1/1 registering 1/6 one way: the termination reads nothing of 1/1,
    // and 1/1's 13th takes it, calculated before or after it. The
    // termination alone 800.00 x 7.5 % = 60.00, IRRF none; the 13th the rest
    // of the sum 3,000.00: 253.41 - 60.00 = 193.41, IRRF none. Raised to
    // 6,000.00, the sum 6,800.00: 761.60 - 60.00 = 701.60, IRRF 751.83. The
    // 13th calculated first read that there was no termination: the list
    // names it once the termination is stored (it paid 175.23 alone).
    const struct {
      const char* Nome;
      std::vector<TPassoCalculo> Primeira;
      bool Aumento;
      std::vector<TPassoCalculo> Caminho;
      double Inss1, Irrf1;
      const char* Nomeia;
    } umSentido[] = {
        {"o 13º de 1/1 e depois a rescisão de 1/6, pela lista", {decimo, rescisao}, false, {}, 193.41, 0,
         "o outro contrato da pessoa mudou"},
        {"o 13º de 1/1 e depois a rescisão de 1/6, cada um uma vez", {decimo, rescisao}, false, {decimo}, 193.41,
         0, "o outro contrato da pessoa mudou"},
        {"a rescisão de 1/6 e depois o 13º de 1/1, um aumento de 1/1 depois, pela lista", {rescisao, decimo},
         true, {}, 701.60, 751.83, "o salário do contrato mudou"},
        {"o 13º de 1/1 e depois a rescisão de 1/6, um aumento de 1/1 depois, cada um uma vez", {decimo, rescisao},
         true, {decimo}, 701.60, 751.83, "o salário do contrato mudou"},
    };
    for (const auto& o : umSentido) {
      TCasoUmaPassagem k;
      k.Nome = std::string(o.Nome) + ", 1/1 registrando 1/6";
      k.Empresa = 1;
      k.Dados = UmaPessoaEmDoisContratos(R::CadaUmOOutro, "2200", "1600");
      k.Dados.push_back("DELETE FROM FUNCOUTROCONTR WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6");
      for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                   "2025-06-16", "2025-12-13", "2025-12-27", 15))
        k.Dados.push_back(x);
      k.Novos = {{60, "12/2025"}};
      k.Primeira = o.Primeira;
      if (o.Aumento)
        k.Correcao = {
            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
            "VALORSAL) VALUES (1, 1, DATE '2025-10-01', 1, 1, 6000.00)"};
      k.Segunda = {tela};
      k.Nomeia = {std::string("1. Empresa 1, período 7 (13º salário de 12/2025), contrato 1: ") + o.Nomeia};
      k.NaoNomeia = {"rescisão do contrato 6"};
      if (!o.Caminho.empty()) {
        k.Segunda.insert(k.Segunda.end(), o.Caminho.begin(), o.Caminho.end());
        k.Segunda.push_back(tela);
        k.NomeiaNoUltimo = {"Empresa 1: nenhum resultado desatualizado"};
      }
      k.Uma = {rescisao, decimo};
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), o.Inss1},
                   {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), o.Irrf1},
                   {ValorDoContrato("RESCISAOEVENTO", 6, 802), 60.00},
                   {ValorDoContrato("RESCISAOEVENTO", 6, 812), 0}};
      r.push_back(std::move(k));
    }
  } else if (grupo == 6) {
    // 1/1 (2,200.00) and 1/6 (1,600.00), 1/6 resigning on 12/12/2025 (paid
    // 22/12) and 1/1's December paid on 30/12: the competence's INSS and the
    // tax of December's payments are of their sum (Lei 8.212/1991 art. 28
    // par. 5; Lei 7.713/1988 art. 7 par. 1). The termination's balance, 12
    // days of 1,600.00 = 640.00, alone 48.00; 1/1 alone 113.85 + 682.00 x 9 %
    // = 175.23; the sum 2,840.00, 113.85 + 114.8292 + 46.12 x 12 % = 234.21;
    // IRRF none ((2,840.00 - 607.20) below 2,428.80). 1/1 raised to 6,000.00
    // from 01/12: alone 113.85 + 114.8292 + 167.634 + 1,809.17 x 14 % =
    // 649.60, IRRF (6,000.00 - 649.60) x 27.5 % - 908.73 = 562.63; the sum
    // 6,640.00, ... + 2,449.17 x 14 % = 739.20, IRRF (739.20 above 607.20)
    // 5,900.80 x 27.5 % - 908.73 = 713.99; the termination's alone (640.00 -
    // 607.20) none.
    // Each registering the other, or multiple links: the termination comes
    // before the month's payroll in the order and reads none of it; December
    // takes the rest, 186.21 (raised: 691.20 and 713.99). December
    // calculated first read that there was no termination: the list names it
    // once the termination is stored. (The termination that read the stored
    // December took 58.98, and December again kept 175.23.)
    // One way, 1/1 registering 1/6: the same. 1/6 registering 1/1: the
    // termination takes 1/1's December, calculated before or after it, 58.98
    // (raised: 739.20 - 649.60 = 89.60, IRRF 713.99 - 562.63 = 151.36), and
    // December pays alone.
    const TPassoCalculo dezembro = {1, "12/2025", "Funcs=1"}, rescisao = {60, "12/2025", "Funcs=6"},
                        juntos = {1, "12/2025", "'Funcs=1;6'"};
    const std::string dezembroNomeado = "1. Empresa 1, período 13 (folha mensal de 12/2025), contrato 1: ";
    const struct {
      const char* Nome;
      std::vector<TPassoCalculo> Primeira;
      bool Aumento;
      std::vector<TPassoCalculo> Caminho;  // each once, before the list says nothing is stale
      const char* Nomeia;
    } ordens[] = {
        {"dezembro de 1/1 e depois a rescisão de 1/6, pela lista", {dezembro, rescisao}, false, {},
         "o outro contrato da pessoa mudou"},
        {"dezembro de 1/1 e depois a rescisão de 1/6, cada um uma vez", {dezembro, rescisao}, false, {dezembro},
         "o outro contrato da pessoa mudou"},
        {"a rescisão de 1/6 e depois dezembro de 1/1", {rescisao, dezembro}, false, {},
         "Empresa 1: nenhum resultado desatualizado"},
        {"dezembro de 1/1 e a rescisão de 1/6, um aumento de 1/1 depois, pela lista", {dezembro, rescisao}, true,
         {}, "o salário do contrato mudou"},
        {"a rescisão de 1/6 e dezembro de 1/1, um aumento de 1/1 depois, cada um uma vez", {rescisao, dezembro},
         true, {dezembro}, "o salário do contrato mudou"},
        {"dezembro dos dois juntos e a rescisão de 1/6, um aumento de 1/1 depois", {juntos, rescisao}, true,
         {juntos}, "o salário do contrato mudou"},
        {"a rescisão de 1/6 e dezembro dos dois juntos, um aumento de 1/1 depois", {rescisao, juntos}, true,
         {juntos}, "o salário do contrato mudou"},
    };
    const struct {
      const char* Nome;
      R Registro;
      bool SemOSegundo;  // 1/6 registering nothing: 1/1 one way
      bool RescisaoLe;   // the termination takes December (1/6 one way)
    } registrosDoMes[] = {
        {"cada um o outro", R::CadaUmOOutro, false, false},
        {"múltiplos vínculos", R::MultiplosVinculos, false, false},
        {"1/1 registrando 1/6", R::CadaUmOOutro, true, false},
        {"1/6 registrando 1/1", R::OutroContrato, false, true},
    };
    for (const auto& g : registrosDoMes)
      for (const auto& o : ordens) {
        // One way, the clerk's two orders, one contract at a time.
        bool dosDois = false;
        for (const TPassoCalculo& p : o.Primeira) dosDois = dosDois || p.Itens == juntos.Itens;
        if ((g.SemOSegundo || g.RescisaoLe) && dosDois) continue;
        // 1/6 one way before the raise: the orders of the monthly group.
        if (g.RescisaoLe && !o.Aumento) continue;
        TCasoUmaPassagem k;
        k.Nome = std::string(o.Nome) + ", " + g.Nome + ", dezembro pago em 30/12";
        k.Empresa = 1;
        k.Dados = UmaPessoaEmDoisContratos(g.Registro, "2200", "1600");
        if (g.SemOSegundo)
          k.Dados.push_back("DELETE FROM FUNCOUTROCONTR WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6");
        for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                     "2025-06-16", "2025-12-13", "2025-12-27", 15))
          k.Dados.push_back(x);
        k.Novos = {{1, "12/2025"}, {60, "12/2025"}};
        k.DadosDosPeriodos = {
            "UPDATE PERIODOCALCULO SET DATAPGTO = DATE '2025-12-30' WHERE CODIGOEMPRESA = 1 AND "
            "CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-12-01'"};
        k.Primeira = o.Primeira;
        if (o.Aumento)
          k.Correcao = {
              "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
              "VALORSAL) VALUES (1, 1, DATE '2025-12-01', 1, 1, 6000.00)"};
        k.Segunda = {tela};
        const std::string nomeia = o.Nomeia;
        k.Nomeia = {nomeia.starts_with("Empresa") ? nomeia : dezembroNomeado + nomeia};
        if (!o.Caminho.empty()) {
          k.Segunda.insert(k.Segunda.end(), o.Caminho.begin(), o.Caminho.end());
          if (g.RescisaoLe) k.Segunda.push_back(rescisao);
          k.Segunda.push_back(tela);
          k.NomeiaNoUltimo = {"Empresa 1: nenhum resultado desatualizado"};
        }
        if (!g.RescisaoLe) k.NaoNomeia = {"período 14 (rescisão de 12/2025)"};
        k.Uma = g.RescisaoLe ? std::vector{dezembro, rescisao} : std::vector{rescisao, dezembro};
        const double inss1 = g.RescisaoLe ? (o.Aumento ? 649.60 : 175.23) : (o.Aumento ? 691.20 : 186.21);
        const double irrf1 = o.Aumento ? (g.RescisaoLe ? 562.63 : 713.99) : 0;
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-12-01"), inss1},
                     {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-12-01"), irrf1},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 800),
                      g.RescisaoLe ? (o.Aumento ? 89.60 : 58.98) : 48.00},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 810), g.RescisaoLe && o.Aumento ? 151.36 : 0},
                     {ValorDoContrato("RESCISAOEVENTO", 6, 802), 60.00}};
        r.push_back(std::move(k));
      }
  } else if (grupo == 3) {
    // December's payroll revises the 13th's INSS on the 13th as due
    // (Decreto 3.048/1999 art. 214 par. 6): on multiple links, 1/1 (2,420.00,
    // its 13th INSS 195.03) and 1/6 (1,600.00) withheld nothing too much on
    // their 13th, so December pays nothing back (962); 1/6's December INSS is
    // the sum's 4,020.00 (113.85 + 114.8292 + 1,226.12 x 12 % = 375.81) less
    // 195.03: 180.78, net 1,419.22 (1,614.25 with the 195.03 paid back). At
    // 6,000.00 (its 13th INSS 649.60) 1/6 pays 873.60 - 649.60 = 224.00 and,
    // December paid on 07/01/2026 (no reduction above 7,350.00), IRRF (7,600.00
    // - 873.60) x 27.5 % - 908.73 = 941.03 less 1/1's 562.63 reduced by 978.62
    // - 0.133145 x 6,000.00 = 179.75 (382.88): 558.15, net 817.85.
    // The same by the other registrations, and the 13th's INSS withheld by
    // 1/1 paid back to neither contract.
    for (const auto& [nomeRegistro, registro] : registros)
    for (const auto& [salario1, inss6, liquido6] :
         {std::tuple{"2420", 180.78, 1419.22}, std::tuple{"6000", 224.00, 817.85}}) {
      TCasoUmaPassagem k;
      k.Nome = std::string("dezembro depois do 13º, ") + nomeRegistro + ", 1/1 a " + salario1;
      k.Empresa = 1;
      k.Dados = UmaPessoaEmDoisContratos(registro, salario1, "1600");
      k.Novos = {{1, "12/2025"}};
      k.Primeira = {
          {20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "'Funcs=1;6'"}, {1, "12/2025", "'Funcs=1;6'"}};
      k.Segunda = {{1, "12/2025", "'Funcs=1;6'"}};
      k.Uma = k.Primeira;
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 6, 962, 1), 0},
                   {ValorDoTipo("CALCULOEVENTO", 1, 962, 1), 0},
                   {ValorDoTipo("CALCULOEVENTO", 6, 800, 1), inss6},
                   {ValorDoTipo("CALCULOEVENTO", 6, 5020, 1), liquido6}};
      r.push_back(std::move(k));
    }
    // The two registered as one person after the 13th was paid, each 13th's
    // INSS withheld alone (APersonsTwo13thsWithheldApart... of the month's
    // sum cases): December revises the person's 13th once on the sum, pays
    // back on 1/6 only what exceeds the sum's contribution (976.83 - 951.63
    // = 25.20; 70.00 at 9,000.00 and 1,600.00) and withholds on it what is
    // missing (295.81 - 265.03 = 30.78 at 2,420.00 and 1,600.00); the paid
    // 13th stays as paid, December's the road.
    for (const auto& [nomeRegistro, registro] : registros)
      for (const auto& [salario1, salario6, devolvido6, descontado6] :
           {std::tuple{"7000", "4000", 25.20, 0.0}, std::tuple{"9000", "1600", 70.00, 0.0},
            std::tuple{"2420", "1600", 0.0, 30.78}}) {
        TCasoUmaPassagem k;
        k.Nome = std::string("dezembro depois do 13º pago antes do registro, ") + nomeRegistro + ", 1/1 a " +
                 salario1 + ", 1/6 a " + salario6;
        k.Empresa = 1;
        const std::vector<std::string> sql = UmaPessoaEmDoisContratos(registro, salario1, salario6);
        k.Dados = {sql.begin(), sql.begin() + 3};
        k.Correcao = {sql.begin() + 3, sql.end()};
        k.Novos = {{1, "12/2025"}};
        k.Primeira = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "'Funcs=1;6'"}};
        k.UmaAntes = k.Primeira;
        k.Segunda = {{1, "12/2025", "'Funcs=1;6'"}};
        k.Uma = k.Segunda;
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 6, 962, 1), devolvido6},
                     {ValorDoTipo("CALCULOEVENTO", 1, 962, 1), 0},
                     {ValorDoTipo("CALCULOEVENTO", 6, 802, 1), descontado6},
                     {ValorDoTipo("CALCULOEVENTO", 1, 802, 1), 0}};
        r.push_back(std::move(k));
      }
    // The same with the 13th's annual apuração made before the registration
    // (the 13ths' INSS withheld apart): December's revision is the 13th's
    // contribution as finally due, so its calculation names the annual
    // DCTFWeb debits, and the apuração made again declares the person's
    // 13th INSS on the sum once: 789.60 + 187.23 - 25.20 = 951.63 (the
    // ceiling); 195.03 + 70.00 + 30.78 = 295.81, the table on 3,353.33
    // (113.85 + 114.8292 + (3,353.33 - 2,793.88) x 12 % = 295.8132).
    for (const auto& [nomeRegistro, registro] : registros)
      for (const auto& [salario1, salario6, anual] :
           {std::tuple{"7000", "4000", 951.63}, std::tuple{"2420", "1600", 295.81}}) {
        TCasoUmaPassagem k;
        k.Nome = std::string("a apuração do 13º antes do registro e a revisão de dezembro, ") + nomeRegistro +
                 ", 1/1 a " + salario1 + ", 1/6 a " + salario6;
        k.Empresa = 1;
        const std::vector<std::string> sql = UmaPessoaEmDoisContratos(registro, salario1, salario6);
        k.Dados = {sql.begin(), sql.begin() + 3};
        k.Correcao = {sql.begin() + 3, sql.end()};
        k.Novos = {{1, "12/2025"}};
        k.Primeira = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "'Funcs=1;6'"}, Apuracao("12/2025", 2)};
        k.UmaAntes = k.Primeira;
        k.Segunda = {Tela("{recordsdesk} run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao "
                          "CodigoPerCalculo={periodo:1:12/2025} --yes 'Funcs=1;6'")};
        k.Nomeia = {"12/2025: os débitos da DCTFWeb (", "pIndApuracao=2)"};
        k.Uma = {{1, "12/2025", "'Funcs=1;6'"}};
        k.Valores = {{"SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1082 "
                      "AND FORMAPAGAMENTO = 4",
                      anual}};
        k.Depois = {Apuracao("12/2025", 2)};
        r.push_back(std::move(k));
      }
    // The revision taken away: 1/6 (registering 1/1) calculated its 13th
    // before 1/1's, each alone (1/1 789.60, 1/6 187.23 on 2,333.33: 113.85 +
    // 815.33 x 9 % = 187.2297), so December paid 25.20 back on 1/6 and the
    // annual apuração declared 951.63. The registration then withdrawn
    // (entered by mistake), December calculated again pays nothing back: it
    // names the annual DCTFWeb debits made of the revision, and the apuração
    // made again declares each 13th as withheld, 789.60 + 187.23 = 976.83.
    {
      TCasoUmaPassagem k;
      k.Nome = "a revisão de dezembro desfeita, a apuração do 13º feita com ela";
      k.Empresa = 1;
      k.Dados = UmaPessoaEmDoisContratos(R::OutroContrato, "7000", "4000");
      k.Novos = {{1, "12/2025"}};
      k.Primeira = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "Funcs=6"}, {21, "12/2025", "Funcs=1"},
                    {1, "12/2025", "'Funcs=1;6'"}, Apuracao("12/2025", 2)};
      k.Correcao = {"DELETE FROM FUNCOUTROCONTR WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6"};
      k.Segunda = {{20, "11/2025", "'Funcs=1;6'"},
                   {21, "12/2025", "'Funcs=1;6'"},
                   Tela("{recordsdesk} run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao "
                        "CodigoPerCalculo={periodo:1:12/2025} --yes 'Funcs=1;6'")};
      k.NomeiaNoUltimo = {"12/2025: os débitos da DCTFWeb (", "pIndApuracao=2)"};
      k.Uma = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "'Funcs=1;6'"}, {1, "12/2025", "'Funcs=1;6'"}};
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 6, 962, 1), 0},
                   {"SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1082 "
                    "AND FORMAPAGAMENTO = 4",
                    976.83}};
      k.Depois = {Apuracao("12/2025", 2)};
      r.push_back(std::move(k));
    }
    // A raise of 1/1 from 2,200.00 to 6,000.00 dated back to 01/10/2025,
    // entered after October (1/6 1,600.00), and October calculated again as
    // the list names it: 1/1 INSS 649.60, IRRF (6,000.00 - 649.60) x 27.5 %
    // - 908.73 = 562.63; the sum 7,600.00: INSS 873.60, IRRF (7,600.00 -
    // 873.60) x 27.5 % - 908.73 = 941.03, 1/6 224.00 and 378.40. Read on top
    // of what 1/6 held of October before the raise, 1/1 withheld 869.97 and
    // 1/6 71.06.
    for (const auto& [nomeRegistro, registro] : {registros[1], registros[2]}) {
      TCasoUmaPassagem k;
      k.Nome = std::string("um aumento de 1/1 lançado depois de outubro, ") + nomeRegistro;
      k.Empresa = 1;
      k.Dados = UmaPessoaEmDoisContratos(registro, "2200", "1600");
      k.Novos = {{1, "08/2025"}, {1, "09/2025"}, {1, "10/2025"}};
      k.Primeira = {
          {1, "08/2025", "'Funcs=1;6'"}, {1, "09/2025", "'Funcs=1;6'"}, {1, "10/2025", "'Funcs=1;6'"}};
      k.Correcao = {
          "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
          "VALORSAL) VALUES (1, 1, DATE '2025-10-01', 1, 1, 6000.00)"};
      k.Segunda = {{1, "10/2025", "'Funcs=1;6'"}};
      k.Uma = k.Primeira;
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-10-01"), 562.63},
                   {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2025-10-01"), 378.40},
                   {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-10-01"), 224.00}};
      r.push_back(k);
      // 1/1 alone calculated again, each registering the other: its run
      // calculates 1/6 too, and writes 1/6's charges and eSocial bases of
      // what it calculated (its INSS 224.00, not the 174.18 of 2,200.00:
      // 349.41 of the sum 3,800.00 less 1/1's 175.23).
      if (registro != R::CadaUmOOutro) continue;
      k.Nome += ", só 1/1";
      k.Segunda = {{1, "10/2025", "Funcs=1"}};
      const std::string outubro6 =
          " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND COMPETPERAPUR = DATE "
          "'2025-10-01' AND CODIGOPERCALCULO = (SELECT CODIGOPERCALCULO FROM "
          "PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = 1 AND COMPET = "
          "DATE '2025-10-01')";
      k.Valores.push_back({"SELECT SUM(VALOR) FROM CALCULOENCARGOS" + outubro6 +
                               " AND CODIGOIMPOSTO = 1082 AND VARIACAOIMPOSTO = 1",
                           224.00});
      k.Valores.push_back({"SELECT SUM(VALOR) FROM CALCULOESOCIAL" + outubro6 +
                               " AND CODIGOGRUPOIMPOSTO = '80' AND INCIDESOCIAL = 31",
                           224.00});
      r.push_back(std::move(k));
    }
    // The same raise entered after January 2026, the 13th, December and
    // January calculated (1/6 admitted 16/06: 7/12 of 1,600.00 = 933.33):
    // the list names what read 1/1's months, and followed, the person's
    // 13th of 6,933.33 pays INSS 396.3132 + 2,742.50 x 14 % = 780.26 and
    // IRRF (6,933.33 - 780.26) x 27.5 % - 908.73 = 783.36, 1/1 alone
    // 649.60 and 562.63; December 941.03 as October (1/1 562.63 less the
    // reduction of its payment in 2026, 978.62 - 0.133145 x 6,000.00 =
    // 179.75: 382.88; 1/6 558.15); January by the 2026 tables, INSS of
    // 7,600.00 121.575 + 115.3656 + 174.1716 + 3,245.73 x 14 % = 865.51,
    // IRRF (7,600.00 - 865.51) x 27.5 % - 908.73 = 943.25 (1/1 alone
    // 641.51, (6,000.00 - 641.51) x 27.5 % - 908.73 = 564.85 less 179.75 =
    // 385.10; 1/6 224.00 and 558.15). Calculated 1/6 first, December
    // withheld on 1/6 the 13th's shortfall (24.18), and the 13th calculated
    // again on the list's road read that revision as 1/1's other contract's
    // 13th: 756.08 and 24.18 in place of 649.60 and 130.66.
    const std::vector<std::pair<int, const char*>> ateJaneiro = {
        {1, "10/2025"}, {1, "11/2025"}, {20, "11/2025"}, {21, "12/2025"}, {1, "12/2025"}, {1, "01/2026"}};
    const std::pair<const char*, std::vector<const char*>> ordensDoAumento[] = {
        {"juntos", {"'Funcs=1;6'"}},
        {"1/1 e depois 1/6", {"Funcs=1", "Funcs=6"}},
        {"1/6 e depois 1/1", {"Funcs=6", "Funcs=1"}}};
    for (const auto& [nomeRegistro, registro] : registros)
      for (const auto& [nomeOrdem, funcs] : ordensDoAumento) {
        TCasoUmaPassagem k;
        k.Nome =
            std::string("um aumento de 1/1 lançado depois de janeiro, ") + nomeRegistro + ", " + nomeOrdem;
        k.Empresa = 1;
        k.Dados = UmaPessoaEmDoisContratos(registro, "2200", "1600");
        k.Novos = {{1, "08/2025"}, {1, "09/2025"}, {1, "10/2025"},
                   {1, "11/2025"}, {1, "12/2025"}, {1, "01/2026"}};
        for (const auto& [tipo, compet] : ateJaneiro) {
          for (const char* f : funcs) k.Primeira.push_back({tipo, compet, f});
          k.Uma.push_back({tipo, compet, "'Funcs=1;6'"});
        }
        k.Correcao = {
            "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
            "VALORSAL) VALUES (1, 1, DATE '2025-10-01', 1, 1, 6000.00)"};
        k.Segunda = {tela};
        k.Nomeia = {"período 7 (13º salário de 12/2025), contrato 1: o salário do contrato mudou"};
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 649.60},
                     {ValorDoTipo("CALCULOEVENTO", 6, 802, 21), 130.66},
                     {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 562.63},
                     {ValorDoTipo("CALCULOEVENTO", 6, 812, 21), 220.73},
                     {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-12-01"), 382.88},
                     {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2025-12-01"), 558.15},
                     {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2026-01-01"), 641.51},
                     {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2026-01-01"), 224.00},
                     {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2026-01-01"), 385.10},
                     {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2026-01-01"), 558.15}};
        r.push_back(std::move(k));
      }
    // 1/1 registering 1/6 as its other contract, 1/6 none: only 1/1 knows
    // of the sum, so 1/1 takes its rest whatever the order of calculation
    // (Lei 8.212/1991 art. 28 par. 5). June at the demo's salaries (1/6
    // admitted 16/06: 1,500.00): 1/6 alone 112.50; the sum 6,350.00, 113.85
    // + 114.8292 + 167.634 + 2,159.17 x 14 % = 698.60, 1/1 586.10.
    for (const auto& [nomeOrdem, funcs] : ordensDoAumento) {
      TCasoUmaPassagem k;
      k.Nome = std::string("junho com 1/1 registrando 1/6: ") + nomeOrdem;
      k.Empresa = 1;
      k.Dados = {
          "UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6",
          "INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, CODIGOEMPRESAOUTRO, "
          "CODIGOFUNCCONTROUTRO) VALUES (1, 1, 1, 1, 1, 6)"};
      for (const char* f : funcs) k.Primeira.push_back({1, "06/2025", f});
      k.Segunda = {tela};
      k.Uma = {{1, "06/2025", "'Funcs=1;6'"}};
      k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 586.10},
                   {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-06-01"), 112.50}};
      r.push_back(std::move(k));
    }
    // August in one run, in the person's order of calculation (ORDEMCALCULO
    // of the contracts, or of the CPF's links): the first alone, the second
    // the rest of the sum's, so that the shares add up to it (Lei 8.212/1991
    // art. 28 par. 5, the table of 2025; Lei 7.713/1988 art. 7 par. 1). At
    // 3,000.00 and 4,000.00: alone 113.85 + 114.8292 + 206.12 x 12 % =
    // 253.41 or 113.85 + 114.8292 + 1,206.12 x 12 % = 373.41; the sum
    // 7,000.00 once, 113.85 + 114.8292 + 167.634 + 2,809.17 x 14 % =
    // 789.5970: 789.60, the second 536.19 or 416.19. IRRF alone (3,000.00 -
    // 607.20) exempt or (4,000.00 - 607.20) x 15 % - 394.16 = 114.76; of the
    // sum (7,000.00 - 789.60) x 27.5 % - 908.73 = 799.13. At 6,000.00 (alone
    // 649.60, IRRF (6,000.00 - 649.60) x 27.5 % - 908.73 = 562.63) and
    // 4,000.00, the sum 10,000.00 pays the ceiling 8,157.41 once: 951.63,
    // IRRF (10,000.00 - 951.63) x 27.5 % - 908.73 = 1,579.57. Calculated by
    // contract number, 1/6 first by its order read nothing of 1/1 and 1/1
    // skipped 1/6, still to come: 253.41 + 373.41.
    struct TOrdemDaPessoa {
      const char* Salario1;
      bool SeisPrimeiro;
      double Inss1, Inss6, Irrf1, Irrf6;
    };
    for (const auto& [nomeRegistro, registro] : {registros[1], registros[2]})
      for (const TOrdemDaPessoa& o : {TOrdemDaPessoa{"3000", false, 253.41, 536.19, 0, 799.13},
                                      TOrdemDaPessoa{"3000", true, 416.19, 373.41, 684.37, 114.76},
                                      TOrdemDaPessoa{"6000", false, 649.60, 302.03, 562.63, 1016.94},
                                      TOrdemDaPessoa{"6000", true, 578.22, 373.41, 1464.81, 114.76}}) {
        TCasoUmaPassagem k;
        k.Nome = std::string("agosto na ordem de cálculo da pessoa, 1/1 a ") + o.Salario1 + ", " +
                 (o.SeisPrimeiro ? "1/6" : "1/1") + " primeiro, " + nomeRegistro;
        k.Empresa = 1;
        k.Dados = UmaPessoaEmDoisContratos(registro, o.Salario1, "4000");
        const std::string ordem = std::string(" SET ORDEMCALCULO = CASE WHEN CODIGOFUNCCONTR = ") +
                                  (o.SeisPrimeiro ? "6" : "1") +
                                  " THEN 1 ELSE 2 END WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 6)";
        k.Dados.push_back(
            (registro == R::MultiplosVinculos ? "UPDATE MULTIPLOVINCULOFUNC" : "UPDATE FUNCCONTRATO") +
            ordem);
        k.Novos = {{1, "08/2025"}};
        k.Primeira = {{1, "08/2025", "'Funcs=1;6'"}};
        k.Uma = k.Primeira;
        k.Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-08-01"), o.Inss1},
                     {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-08-01"), o.Inss6},
                     {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-08-01"), o.Irrf1},
                     {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2025-08-01"), o.Irrf6}};
        r.push_back(std::move(k));
      }
  } else {
    // 1/1 (4,850.00) and 1/6 (3,000.00) both resign on 12/12/2025, paid on
    // 22/12, in one termination run (the 13th's advance paid on 28/11):
    // balances 12 days 1,940.00 and 1,200.00, INSS 151.83 and 270.21 -
    // 151.83 = 118.38; one simplified discount for the person, 607.20 above
    // the sum's INSS (1/6's 860 607.20 - 270.21 = 336.99), IRRF (3,140.00 -
    // 607.20) x 7.5 % - 182.16 = 7.80, not withheld (Lei 9.430/1996 art. 67:
    // R$ 10,00 or less); the 13ths 11/12 4,445.83 and 6/12 1,500.00, INSS
    // 432.01 and 642.01 - 432.01 = 210.00, IRRF alone (4,445.83 - 607.20) x
    // 22.5 % - 675.49 = 188.20, of the sum (5,945.83 - 642.01) x 27.5 % -
    // 908.73 = 549.82, 1/6 361.62. By multiple links the second took 607.20
    // less its own INSS (488.82 and 397.20 on the 13th: 440.59 in all); and
    // calculated one at a time (1/1's alone, then 1/6's alone) 1/6 read none
    // of 1/1's stored termination: INSS 1,200.00 x 7.5 % = 90.00 and
    // 1,500.00 x 7.5 % = 112.50 alone, where 118.38 and 210.00.
    auto demissoes = [](const char* salario1, const char* salario6) {
      return [=](R registro) {
        std::vector<std::string> sql = UmaPessoaEmDoisContratos(registro, salario1, salario6);
        for (const std::string& x : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6,
                                                     "2025-06-16", "2025-12-13", "2025-12-27", 15))
          sql.push_back(x);
        for (const std::string& x : PedidoDeDemissao(1, "2025-12-12", "2025-12-22", "2025-11-13", 12, 10,
                                                     "2025-02-01", "2025-12-13", "2026-01-06", 25))
          sql.push_back(x);
        return sql;
      };
    };
    porOrdem("as rescisões pagas no mesmo dia", demissoes(nullptr, nullptr), {{60, "12/2025"}},
             {{20, "11/2025", "'Funcs=1;6'"}}, 60, "12/2025",
             {{ValorDoContrato("RESCISAOEVENTO", 6, 800), 118.38},
              {ValorDoContrato("RESCISAOEVENTO", 6, 860), 336.99},
              {ValorDoContrato("RESCISAOEVENTO", 6, 810), 0},
              {ValorDoContrato("RESCISAOEVENTO", 1, 812), 188.20},
              {ValorDoContrato("RESCISAOEVENTO", 6, 812), 361.62}});
    // The month's tax above the R$ 10,00 minimum, so that it shows the one
    // deduction of the person: at 6,000.00 and 4,000.00 the balances
    // 2,400.00 and 1,600.00, INSS 113.85 + 882.00 x 9 % = 193.23 and, of the
    // sum 4,000.00, 113.85 + 114.8292 + 1,206.12 x 12 % = 373.41: 1/6
    // 180.18; 1/1 alone (2,400.00 - 607.20) exempt, its 860 413.97; the sum
    // (4,000.00 - 607.20) x 15 % - 394.16 = 114.76, 1/6's 860 607.20 -
    // 373.41 = 233.79 (its own 607.20 - 180.18 = 427.02 on top of the sum's
    // INSS, the fault, left 85.78). The 13ths 11/12 5,500.00 and 6/12
    // 2,000.00: INSS 396.3132 + 1,309.17 x 14 % = 579.60 and, of 7,500.00,
    // 859.60: 1/6 280.00; IRRF alone (5,500.00 - 607.20) x 27.5 % - 908.73 =
    // 436.79, of the sum (7,500.00 - 859.60) x 27.5 % - 908.73 = 917.38, 1/6
    // 480.59.
    porOrdem("as rescisões pagas no mesmo dia, 1/1 a 6000 e 1/6 a 4000", demissoes("6000", "4000"),
             {{60, "12/2025"}}, {{20, "11/2025", "'Funcs=1;6'"}}, 60, "12/2025",
             {{ValorDoContrato("RESCISAOEVENTO", 1, 800), 193.23},
              {ValorDoContrato("RESCISAOEVENTO", 6, 800), 180.18},
              {ValorDoContrato("RESCISAOEVENTO", 1, 860), 413.97},
              {ValorDoContrato("RESCISAOEVENTO", 6, 860), 233.79},
              {ValorDoContrato("RESCISAOEVENTO", 1, 810), 0},
              {ValorDoContrato("RESCISAOEVENTO", 6, 810), 114.76},
              {ValorDoContrato("RESCISAOEVENTO", 6, 802), 280.00},
              {ValorDoContrato("RESCISAOEVENTO", 1, 812), 436.79},
              {ValorDoContrato("RESCISAOEVENTO", 6, 812), 480.59}});
    // The legal deductions when larger (Lei 9.250/1995 art. 4): at 9,000.00
    // and 6,000.00 the balances 3,600.00 and 2,400.00, INSS 228.6792 +
    // 806.12 x 12 % = 325.41 and, of 6,000.00, 396.3132 + 1,809.17 x 14 % =
    // 649.60: 1/6 324.19; 1/1 alone (3,600.00 - 607.20) x 15 % - 394.16 =
    // 54.76; the sum's INSS above 607.20, (6,000.00 - 649.60) x 27.5 % -
    // 908.73 = 562.63, 1/6 507.87 and no simplified discount (607.20 -
    // 324.19 = 283.01 more, the fault, left 430.04). The 13ths 8,250.00 and
    // 3,000.00: 1/1 the ceiling 951.63, 1/6 none; IRRF (8,250.00 - 951.63) x
    // 27.5 % - 908.73 = 1,098.32, of the sum (11,250.00 - 951.63) x 27.5 % -
    // 908.73 = 1,923.32, 1/6 825.00.
    porOrdem("as rescisões pagas no mesmo dia, 1/1 a 9000 e 1/6 a 6000", demissoes("9000", "6000"),
             {{60, "12/2025"}}, {{20, "11/2025", "'Funcs=1;6'"}}, 60, "12/2025",
             {{ValorDoContrato("RESCISAOEVENTO", 1, 800), 325.41},
              {ValorDoContrato("RESCISAOEVENTO", 6, 800), 324.19},
              {ValorDoContrato("RESCISAOEVENTO", 6, 860), 0},
              {ValorDoContrato("RESCISAOEVENTO", 1, 810), 54.76},
              {ValorDoContrato("RESCISAOEVENTO", 6, 810), 507.87},
              {ValorDoContrato("RESCISAOEVENTO", 1, 802), 951.63},
              {ValorDoContrato("RESCISAOEVENTO", 6, 802), 0},
              {ValorDoContrato("RESCISAOEVENTO", 1, 812), 1098.32},
              {ValorDoContrato("RESCISAOEVENTO", 6, 812), 825.00}});
  }
  return r;
}

// The union contribution discounted in June, one day's wage of 1/1 as a
// fixed value (4,850.00 / 30 = 161.67), formed on the normal hours; 1/1
// on sickness aid from 01/05 to 30/06/2025, with a function allowance of
// 100.00 entered for June.
inline std::vector<std::string> ContribuicaoSindicalDeJunho() {
  return {"INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('97.01.01', 2, 'Contribuição "
          "Sindical')",
          "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
          "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
          "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
          "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, "
          "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (830, DATE "
          "'2000-01-01', 'Contribuição Sindical', '97.01.01', 0, 50, 2, 3, 0, 0, 0, '1', '1', 1, 0, 0, 0, 0, 0, 0, "
          "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9230, 0, 9, 0, '00', 'N')",
          "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 830, DATE "
          "'2000-01-01', 1)",
          "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (830, 1)",
          "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (830, 1, 1, 1)",
          "INSERT INTO SINDCONTRIB (CODIGOSIND, CONTRIBSIND, DATAINICIAL, MESREFERENCIA, TIPOCONTRIB, VALORSOCIO, "
          "VALORNAOSOCIO) VALUES (1, 1, DATE '2025-01-01', 6, 3, 161.67, 161.67)",
          "UPDATE FUNCSINDICATO SET DESCCONTRIBSIND = '1', MESCONTRIBSIND = 6 WHERE CODIGOEMPRESA = 1 AND "
          "CODIGOFUNCCONTR = 1",
          "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEDSR, "
          "PERDEFERIAS, PERDE13) VALUES (1, 1, DATE '2025-05-01', 1, 3, DATE '2025-06-30', '0', '0', '0')",
          "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
          "REFEREVENTO, VALOREVENTO) VALUES (1, 1, 2, 40, 1, 0, 100.00)"};
}

// The inputs the calculation's cursors read beside the period's rows, each
// corrected back-dated as a clerk would after the months were calculated:
// the list names what differs from one pass, with the reason, and what
// read nothing of it (the month before, the 13th's first instalment, which
// withholds no tax, the other contract that pays its own) is not named.
inline std::vector<TCasoUmaPassagem> CasosDoQueOCalculoLe() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  auto meses = [](const char* funcs, std::vector<std::pair<int, const char*>> periodos) {
    std::vector<TPassoCalculo> r;
    for (const auto& [tipo, compet] : periodos) r.push_back({tipo, compet, funcs});
    return r;
  };
  const auto junhoEJulho5 = meses("Funcs=5", {{1, "06/2025"}, {1, "07/2025"}});
  const auto doAno1 = meses("Funcs=1", {{1, "06/2025"}, {50, "07/2025"}, {1, "07/2025"}, {20, "11/2025"},
                                        {21, "12/2025"}});
  const auto junhoEJulho1 = meses("Funcs=1", {{1, "06/2025"}, {1, "07/2025"}});
  const auto junhoEJulho6 = meses("Funcs=6", {{1, "06/2025"}, {1, "07/2025"}});
  const auto dosDois = meses("'Funcs=1;6'", {{1, "06/2025"}});
  const char* afastamento =
      "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO, PERDEDSR, "
      "PERDEFERIAS, PERDE13) VALUES ";
  std::vector<TCasoUmaPassagem> r = {
      // 1/5 (9,500.00) on sick leave from 10/06/2025: the employer pays its
      // first 15 days (to 24/06, Lei 8.213/1991 art. 60 par. 3), the sickness
      // aid runs 25/06-10/07. June pays 24 days: 2,850.00 worked and 4,750.00
      // of leave, 7,600.00; INSS 113.85 + 114.8292 + 167.634 + (7,600.00 -
      // 4,190.83) x 14 % = 873.60; IRRF (7,600.00 - 873.60) x 27.5 % -
      // 908.73 = 941.03; FGTS 608.00. July pays 20 of 30 days, 6,333.33;
      // INSS 696.26, IRRF (6,333.33 - 696.26) x 27.5 % - 908.73 = 641.46.
      {.Nome = "o afastamento por doença lançado depois de junho e julho calculados",
       .Empresa = 1,
       .Primeira = junhoEJulho5,
       .Correcao = {std::string(afastamento) + "(1, 5, DATE '2025-06-10', 1, 10, DATE '2025-06-24', '0', '0', '0')",
                    std::string(afastamento) + "(1, 5, DATE '2025-06-25', 1, 3, DATE '2025-07-10', '0', '0', '0')"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 5: os afastamentos do contrato mudaram",
                  "período 5 (folha mensal de 07/2025), contrato 5: os afastamentos do contrato mudaram"},
       .Uma = junhoEJulho5,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 5, 5021, 1, "2025-06-01"), 7600.00},
                   {ValorDoTipo("CALCULOEVENTO", 5, 800, 1, "2025-06-01"), 873.60},
                   {ValorDoTipo("CALCULOEVENTO", 5, 810, 1, "2025-06-01"), 941.03},
                   {ValorDoTipo("CALCULOEVENTO", 5, 820, 1, "2025-06-01"), 608.00},
                   {ValorDoTipo("CALCULOEVENTO", 5, 5021, 1, "2025-07-01"), 6333.33},
                   {ValorDoTipo("CALCULOEVENTO", 5, 800, 1, "2025-07-01"), 696.26},
                   {ValorDoTipo("CALCULOEVENTO", 5, 810, 1, "2025-07-01"), 641.46}}},
      // 1/1 (4,850.00) owes its union the yearly contribution in June (CLT
      // art. 582): one day's wage, 4,850.00 / 30 = 161.67, a fixed value of
      // the union's record. On sickness aid all June (from 01/05), June
      // charges nothing and leaves it open; July charges the open one,
      // 161.67. The leave withdrawn, June charges it and July, which read it
      // open, is named after June and charges nothing.
      {.Nome = "a contribuição sindical de junho cobrada em julho, o afastamento de junho retirado",
       .Empresa = 1,
       .Dados = ContribuicaoSindicalDeJunho(),
       .Primeira = junhoEJulho1,
       .Correcao = {"DELETE FROM AFASTAMENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1 AND DATAAFAST = "
                    "DATE '2025-05-01'"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os afastamentos do contrato mudaram",
                  "período 5 (folha mensal de 07/2025), contrato 1: leu o período 2 (folha mensal de 06/2025) do "
                  "contrato 1, que também está desatualizado"},
       .Uma = junhoEJulho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 830, 1, "2025-06-01"), 161.67},
                   {ValorDoTipo("CALCULOEVENTO", 1, 830, 1, "2025-07-01"), 0.00}}},
      // A child of 1/1 (4,850.00) born 20/05/2025, its certificate delivered
      // on 01/06: a dependant from June. June's IRRF takes the legal
      // deductions, 488.60 + 189.59 = 678.19 over the simplified 607.20:
      // (4,850.00 - 678.19) x 22.5 % - 675.49 = 263.17 (279.14 without); the
      // 13th the same. Every result of the year after May shows it (the
      // 13th's first instalment its count); May is not calculated.
      {.Nome = "um dependente de junho lançado depois do ano calculado",
       .Empresa = 1,
       .Primeira = doAno1,
       .Correcao = {"INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, "
                    "PARENTESCO, IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (1, 1, 1, "
                    "'Clara Souza', DATE '2025-05-20', 3, 14, 21, 1, DATE '2025-06-01')"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os dependentes mudaram",
                  "período 7 (13º salário de 12/2025), contrato 1: os dependentes mudaram"},
       .Uma = doAno1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 263.17},
                   {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 263.17}}},
      // 1/6 (3,000.00) entered as admitted on 02/06/2025, corrected to 16/06:
      // June pays 15 days, 1,500.00; INSS 7.5 %, 112.50; FGTS 120.00 (2,900.00,
      // 241.41, 232.00 before). July, a whole month either way, is not named.
      {.Nome = "a data de admissão corrigida depois do mês calculado",
       .Empresa = 1,
       .Dados = {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2025-06-02' WHERE CODIGOEMPRESA = 1 AND "
                 "CODIGOFUNCCONTR = 6"},
       .Primeira = junhoEJulho6,
       .Correcao = {"UPDATE FUNCCONTRATO SET DATAADM = DATE '2025-06-16' WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 6"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 6: a data de admissão mudou"},
       .Uma = junhoEJulho6,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 6, 5021, 1, "2025-06-01"), 1500.00},
                   {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-06-01"), 112.50},
                   {ValorDoTipo("CALCULOEVENTO", 6, 820, 1, "2025-06-01"), 120.00}},
       .NaoNomeia = {"período 5 (folha mensal de 07/2025), contrato 6"}},
      // 1/1 (4,850.00) and 1/6 (3,000.00 from 16/06) one person, 1/6's other
      // contract (1/1) registered after June was calculated:
      // 1/6 takes the rest of the person's one INSS and IRRF (Lei 8.212/1991
      // art. 28 par. 5). June: the sum 4,850.00 + 1,500.00 = 6,350.00, INSS
      // 113.85 + 114.8292 + 167.634 + (6,350.00 - 4,190.83) x 14 % = 698.60,
      // 1/1 488.60, 1/6 210.00 (112.50 alone); IRRF (6,350.00 - 698.60) x
      // 27.5 % - 908.73 = 645.41, 1/1 279.14, 1/6 366.27 (exempt alone). (A
      // 13th paid before stays paid: the sum 6,600.00, INSS 733.60, 1/6 245.00
      // (134.73 alone); IRRF (6,600.00 - 733.60) x 27.5 % - 908.73 = 704.53,
      // 1/6 425.39, by December's road, not named here). 1/1 pays its own,
      // its tax rows taking the person's sum bases: named too.
      {.Nome = "o outro contrato da pessoa registrado depois dos meses calculados",
       .Empresa = 1,
       .Dados = {"UPDATE FUNCCONTRATO SET CODIGOFUNCPESSOA = 1 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6"},
       .Primeira = dosDois,
       .Correcao = {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, "
                    "CODIGOEMPRESAOUTRO, CODIGOFUNCCONTROUTRO) VALUES (1, 6, 1, 1, 1, 1)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os outros vínculos da pessoa mudaram | "
                  "contrato 6: os outros vínculos da pessoa mudaram"},
       .Uma = dosDois,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                   {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-06-01"), 210.00},
                   {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2025-06-01"), 366.27}}},
      // 1/1 (4,850.00) with another employer's INSS base of 5,000.00 from
      // 06/2025 to 12/2025, where it withheld 113.85 + 114.8292 + 167.634 +
      // (5,000.00 - 4,190.83) x 14 % = 509.60: the sum passes the ceiling,
      // whose contribution is 951.63, and 1/1 withholds the rest, 951.63 -
      // 509.60 = 442.03 (488.60 alone).
      {.Nome = "a base de INSS de outro empregador lançada depois dos meses calculados",
       .Empresa = 1,
       .Primeira = junhoEJulho1,
       .Correcao = {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, NOMEEMPRESA) "
                    "VALUES (1, 1, 1, 2, 'Outro Empregador Ltda')",
                    "INSERT INTO BASEOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, COMPETFINAL, "
                    "INSSBASEMENSAL, INSSRETIDOMENSAL) VALUES (1, 1, DATE '2025-06-01', DATE '2025-12-01', 5000.00, "
                    "509.60)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a base de INSS de outro empregador mudou",
                  "período 5 (folha mensal de 07/2025), contrato 1: a base de INSS de outro empregador mudou"},
       .Uma = junhoEJulho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 442.03}}},
      // 1/2's advance (3,900.00) raised from 40 % to 50 % after July's
      // advance and payroll were calculated: the advance pays 1,950.00
      // (1,560.00 before), and July, which discounts it, follows it.
      {.Nome = "o percentual do adiantamento corrigido depois do mês calculado",
       .Empresa = 1,
       .Primeira = {{8, "07/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Correcao = {"UPDATE FUNCCONTRATO SET PERCADTO = 50 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2"},
       .Segunda = {lista},
       .Nomeia = {"período 3 (adiantamento de 07/2025), contrato 2: o cadastro do contrato mudou",
                  "período 5 (folha mensal de 07/2025), contrato 2: leu o período 3 (adiantamento de 07/2025) do "
                  "contrato 2, que também está desatualizado"},
       .Uma = {{8, "07/2025", "Funcs=2"}, {1, "07/2025", "Funcs=2"}},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 2, 100, 8, "2025-07-01"), 1950.00}}},
      // 1/4, an apprentice registered as an employee, corrected after June
      // was calculated: the FGTS of the minimum wage 1,518.00 is 2 % (Lei
      // 8.036/1990 art. 15 par. 7), 30.36 (8 %, 121.44, before).
      {.Nome = "o contrato de aprendiz corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = {"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 1, CATEGESOCIAL = 101 WHERE CODIGOEMPRESA = 1 AND "
                 "CODIGOFUNCCONTR = 4"},
       .Primeira = {{1, "06/2025", "Funcs=4"}},
       .Correcao = {"UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2, CATEGESOCIAL = 103 WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 4"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 4: o cadastro do contrato mudou"},
       .Uma = {{1, "06/2025", "Funcs=4"}},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 4, 820, 1, "2025-06-01"), 30.36}}},
  };
  // Another employer's base of 5,000.00 for 1/1 (4,850.00, 488.60 alone)
  // without an end, in force from its start onward, or without the amount
  // it withheld, which is then the law's, 113.85 + 114.8292 + 167.634 +
  // (5,000.00 - 4,190.83) x 14 % = 509.60: the sum passes the ceiling, 1/1
  // withholds 951.63 - 509.60 = 442.03 in each month the row is in force.
  struct TBaseFora {
    const char* Inicio;
    const char* Fim;  // empty: no end
    const char* Retido;
    double Junho, Julho;
  };
  for (const TBaseFora& b : {TBaseFora{"2025-06-01", nullptr, "509.60", 442.03, 442.03},
                             TBaseFora{"2025-06-01", nullptr, nullptr, 442.03, 442.03},
                             TBaseFora{"2025-06-01", "2025-12-01", nullptr, 442.03, 442.03}}) {
    const std::string inicio = b.Inicio, mes = inicio.substr(5, 2) + "/" + inicio.substr(0, 4);
    TCasoUmaPassagem k{
        .Nome = std::string("a base de INSS de outro empregador de ") + mes + (b.Fim ? " com fim" : " sem fim") +
                (b.Retido ? " com o retido" : " sem o retido") + " lançada depois dos meses calculados",
        .Empresa = 1,
        .Primeira = junhoEJulho1,
        .Correcao = {"INSERT INTO FUNCOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, TIPOOUTRO, NOMEEMPRESA) "
                     "VALUES (1, 1, 1, 2, 'Outro Empregador Ltda')",
                     std::string("INSERT INTO BASEOUTROCONTR (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPETINICIAL, "
                                 "COMPETFINAL, INSSBASEMENSAL, INSSRETIDOMENSAL) VALUES (1, 1, DATE '") +
                         b.Inicio + "', " + (b.Fim ? std::string("DATE '") + b.Fim + "'" : "NULL") + ", 5000.00, " +
                         (b.Retido ? b.Retido : "NULL") + ")"},
        .Segunda = {lista},
        .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a base de INSS de outro empregador mudou",
                   "período 5 (folha mensal de 07/2025), contrato 1: a base de INSS de outro empregador mudou"},
        .Uma = junhoEJulho1,
        .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), b.Junho},
                    {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-07-01"), b.Julho}}};
    r.push_back(std::move(k));
  }
  // The same person's two contracts registered as multiple employments of
  // the CPF (1/1 first in the calculation order) after June was calculated:
  // 1/6 takes the rest of the one INSS and IRRF as above, 210.00 and 366.27.
  std::vector<std::string> multiplos =
      UmaPessoaEmDoisContratos(TRegistroDosContratos::MultiplosVinculos, nullptr, nullptr);
  const std::vector<std::string> pessoa(multiplos.begin(), multiplos.begin() + 1);
  multiplos.erase(multiplos.begin());
  r.push_back({.Nome = "os múltiplos vínculos da pessoa registrados depois dos meses calculados",
               .Empresa = 1,
               .Dados = pessoa,
               .Primeira = dosDois,
               .Correcao = multiplos,
               .Segunda = {lista},
               .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os outros vínculos da pessoa mudaram | "
                          "contrato 6: os outros vínculos da pessoa mudaram"},
               .Uma = dosDois,
               .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                           {ValorDoTipo("CALCULOEVENTO", 6, 800, 1, "2025-06-01"), 210.00},
                           {ValorDoTipo("CALCULOEVENTO", 6, 810, 1, "2025-06-01"), 366.27}}});
  return r;
}

// An event of company 1's monthly payroll, with the structure it needs, as
// a clerk registers it: its incidences (INSS, INSS 13th, INSS vacation,
// the employer's three, FGTS three, IRRF three, IRRF on profits, PIS
// three) and its eSocial nature and incidences.
inline std::vector<std::string> EventoDaFolha(int evento, const char* estrutura, const char* descricao, int proced,
                                              int referencia, int tipo, const char* incidencias,
                                              const char* esocial) {
  const std::string e = std::to_string(evento);
  return {"INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('" + std::string(estrutura) +
              "', 2, '" + descricao + "')",
          "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
          "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
          "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
          "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, "
          "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (" +
              e + ", DATE '2000-01-01', '" + descricao + "', '" + estrutura + "', 0, " + std::to_string(proced) +
              ", " + std::to_string(referencia) + ", " + std::to_string(tipo) + ", 0, 0, 0, '1', '1', 1, " +
              incidencias + ", " + esocial + ")",
          "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (" + e + ", 1)",
          "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, " + e +
              ", DATE '2000-01-01', 1)"};
}

// The contract's own records the calculation pays or discounts (its
// additionals, its vouchers), each entered back-dated as a clerk would
// after June and July were calculated: the list names the months whose
// figures change, in the record's words, and followed they equal one pass.
inline std::vector<TCasoUmaPassagem> CasosDosCadastrosDoContrato() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<TPassoCalculo> junhoEJulho1 = {{1, "06/2025", "Funcs=1"}, {1, "07/2025", "Funcs=1"}};
  // Hazard pay (procedure 007) on the salary the month pays for its hours
  // (events 1 and 2, a base of value).
  std::vector<std::string> periculosidade =
      EventoDaFolha(45, "01.01.11.02", "Adicional de Periculosidade", 7, 3, 1,
                    "1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0", "1203, 11, 11, 11, '11', 'S'");
  for (const char* base : {"1", "2"})
    periculosidade.push_back(
        std::string("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (45, 1, ") +
        base + ", 1)");
  // A salary advance given in cash (a vale), discounted by the monthly
  // payroll of its instalment's competence (procedure 014).
  std::vector<std::string> vale = EventoDaFolha(330, "97.06.01", "Desconto de Vale", 14, 2, 3,
                    "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0", "9200, 0, 9, 0, '00', 'N'");
  vale.push_back(
      "INSERT INTO TIPOVALE (CODIGOEMPRESA, CODIGOTIPOVALE, DESCRTIPOVALE, CODIGOEVENTO, DESCONTARESCISAO) VALUES "
      "(1, 1, 'Vale em dinheiro', 330, 1)");
  // A court-ordered alimony (procedure 055), out of the IRRF base as the
  // INSS withheld is (Lei 9.250/1995 art. 4 II).
  const std::vector<std::string> pensao =
      EventoDaFolha(840, "97.02.01", "Pensão Alimentícia", 55, 2, 3, "0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0",
                    "9213, 0, 51, 0, '00', 'N'");
  return {
      // 1/1 (4,850.00) exposed to hazard from 01/06/2025, 30 % of the
      // salary (CLT art. 193 par. 1), 1,455.00: gross 6,305.00; INSS
      // 113.85 + 114.8292 + 167.634 + (6,305.00 - 4,190.83) x 14 % = 692.30;
      // the INSS above the simplified 607.20, IRRF (6,305.00 - 692.30) x
      // 27.5 % - 908.73 = 634.76; net 4,977.94; FGTS 504.40. July, whose
      // 20 days of vacation from 01/07 the receipt pays, pays 10 days of
      // salary, 4,850.00 / 30 x 10 = 1,616.67, and 30 % of it, 485.00.
      // Both named.
      {.Nome = "o adicional de periculosidade lançado desde junho depois dos meses calculados",
       .Empresa = 1,
       .Dados = periculosidade,
       .Primeira = junhoEJulho1,
       .Correcao = {"INSERT INTO FUNCADICIONAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, PERCPERICUL) VALUES "
                    "(1, 1, DATE '2025-06-01', 30)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os adicionais do contrato mudaram",
                  "período 5 (folha mensal de 07/2025), contrato 1: os adicionais do contrato mudaram"},
       .Uma = junhoEJulho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 45, 1, "2025-06-01"), 1455.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5021, 1, "2025-06-01"), 6305.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 692.30},
                   {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 634.76},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5020, 1, "2025-06-01"), 4977.94},
                   {ValorDoTipo("CALCULOEVENTO", 1, 820, 1, "2025-06-01"), 504.40},
                   {ValorDoTipo("CALCULOEVENTO", 1, 45, 1, "2025-07-01"), 485.00}}},
      // 1/1 given a vale of 600.00 on 10/06/2025, one instalment of June,
      // entered after the months were calculated: June discounts it, no
      // base changes (INSS 488.60, IRRF (4,850.00 - 607.20) x 22.5 % -
      // 675.49 = 279.14, FGTS 388.00), net 4,850.00 - 488.60 - 279.14 -
      // 600.00 = 3,482.26. July, whose instalments are none, is not named.
      {.Nome = "o vale de junho lançado depois dos meses calculados",
       .Empresa = 1,
       .Dados = vale,
       .Primeira = junhoEJulho1,
       .Correcao = {"INSERT INTO VALE (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, CODIGOTIPOVALE, VALORLIQUIDO, "
                    "NUMEROPARCELA, COMPETINICIAL) VALUES (1, 1, DATE '2025-06-10', 1, 1, 600.00, 1, DATE "
                    "'2025-06-01')",
                    "INSERT INTO VALEPARCELA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAVALE, SEQ, COMPET, TIPODESCONTO, "
                    "VALORPARCELA) VALUES (1, 1, DATE '2025-06-10', 1, DATE '2025-06-01', 1, 600.00)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os vales do contrato mudaram; as parcelas dos "
                  "vales do contrato mudaram"},
       .Uma = junhoEJulho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 330, 1, "2025-06-01"), 600.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5021, 1, "2025-06-01"), 4850.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                   {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 279.14},
                   {ValorDoTipo("CALCULOEVENTO", 1, 820, 1, "2025-06-01"), 388.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5020, 1, "2025-06-01"), 3482.26}},
       .NaoNomeia = {"período 5 (folha mensal de 07/2025), contrato 1"}},
      // 1/1 ordered from 01/06/2025 to pay an alimony of 800.00 a month:
      // June's IRRF takes it out of the base with the INSS, 488.60 +
      // 800.00 = 1,288.60 over the simplified 607.20: (4,850.00 -
      // 1,288.60) x 15 % - 394.16 = 140.05 (279.14 before); net 4,850.00 -
      // 488.60 - 140.05 - 800.00 = 3,421.35; the INSS and the FGTS (388.00)
      // as before. July, which discounts it too, is named with June.
      {.Nome = "a pensão alimentícia lançada desde junho depois dos meses calculados",
       .Empresa = 1,
       .Dados = pensao,
       .Primeira = junhoEJulho1,
       .Correcao = {"INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, NOMEBENEF, TIPOPGTO, "
                    "PERCVALOR, DESCNORMAL, DATAINICIAL) VALUES (1, 1, 1, 'Clara Souza', 2, 800.00, '1', DATE "
                    "'2025-06-01')"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a pensão alimentícia do contrato mudou",
                  "período 5 (folha mensal de 07/2025), contrato 1: a pensão alimentícia do contrato mudou"},
       .Uma = junhoEJulho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 840, 1, "2025-06-01"), 800.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5021, 1, "2025-06-01"), 4850.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                   {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 140.05},
                   {ValorDoTipo("CALCULOEVENTO", 1, 820, 1, "2025-06-01"), 388.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5020, 1, "2025-06-01"), 3421.35},
                   {ValorDoTipo("CALCULOEVENTO", 1, 840, 1, "2025-07-01"), 800.00}}},
  };
}

// The health plan and the transport voucher of a contract, entered
// back-dated after June and July were calculated, with the operator, the
// plan, the line, its fares and the voucher scale set up as a clerk does:
// the list names the months whose discount changes, and no other result
// (the advance, the receipt, the 13th have no event of either), and
// followed it equals one pass.
inline std::vector<TCasoUmaPassagem> CasosDoPlanoSaudeEDoValeTransporte() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  auto meses = [](const char* funcs) {
    return std::vector<TPassoCalculo>{{1, "06/2025", funcs}, {1, "07/2025", funcs}};
  };
  // The employee's monthly fee of the plan (procedure 068, structure
  // 97.09.01), of an operator of the company; a plan of 1/1 from January to
  // May already ended.
  std::vector<std::string> plano = EventoDaFolha(350, "97.09.01", "Plano de Saúde", 68, 2, 3,
                                                 "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
                                                 "9219, 0, 67, 0, '00', 'N'");
  for (const char* sql :
       {"INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (901, 'Saúde Boa "
        "Operadora Ltda', 1, '11222333000181')",
        "INSERT INTO EMPOPERADORAPLANOSAUDE (CODIGOEMPRESA, CODIGOOUTEMPEMP) VALUES (1, 901)",
        "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, DATAFINAL, VALOR) "
        "VALUES (1, 1, 901, DATE '2025-01-01', DATE '2025-05-31', 200.00)"})
    plano.push_back(sql);
  // The transport voucher (procedure 057, structure 97.05.01): 6 % of the
  // salary for the hours (events 1 and 2), no more than the passes cost
  // (UTILVALETRANSP 2); one line at 5.00 a pass, 5.50 from July, a scale
  // of 44 passes a month.
  std::vector<std::string> vale = EventoDaFolha(331, "97.05.01", "Desconto de Vale-Transporte", 57, 3, 3,
                                                "0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0",
                                                "9216, 0, 9, 0, '00', 'N'");
  for (const char* sql :
       {"UPDATE EVENTO SET VALORCALCULO = 6 WHERE CODIGOEVENTO = 331",
        "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (331, 1, 1, 1)",
        "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (331, 1, 2, 1)",
        "UPDATE CFGEMPRESAMOX SET UTILVALETRANSP = 2 WHERE CODIGOEMPRESA = 1",
        "INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (902, 'Viação Central "
        "Ltda', 1, '22333444000172')",
        "INSERT INTO LINHATRANSP (CODIGOLINHAVT, DESCRLINHAVT, CODIGOOUTEMP) VALUES (1, 'Centro - Bairro', 902)",
        "INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (1, DATE '2025-01-01', 5.00)",
        "INSERT INTO VALORLINTRANSP (CODIGOLINHAVT, DATA, VALOR) VALUES (1, DATE '2025-07-01', 5.50)",
        "INSERT INTO ESCALAVT (CODIGOESCVT, DESCRESCVT) VALUES (1, 'Ida e volta')",
        "INSERT INTO ESCALAVTDET (CODIGOESCVT, CODIGOLINHAVT, CONFORME, QTDEFIXA) VALUES (1, 1, 2, 44)"})
    vale.push_back(sql);
  // The voucher screen's passes of a month of 1/2.
  auto passes = [](const char* m) {
    return Tela(std::string("run TnmoxDPCalculoVtNP --db {db} Compet=") + m + "/2025 DataInicial=01/" + m +
                "/2025 DataFinal=30/" + m + "/2025 Empresas=1 Funcionarios=2 pDescontarMesAnterior=1 --yes");
  };
  std::vector<TPassoCalculo> comPasses = {passes("06"), passes("07")};
  for (const TPassoCalculo& p : meses("Funcs=2")) comPasses.push_back(p);
  auto valor = [](int contrato, int evento, const char* compet) {
    return ValorDoTipo("CALCULOEVENTO", contrato, evento, 1, compet);
  };
  return {
      // 1/1 (4,850.00) in a plan from 01/06/2025 whose fee is 250.00: June
      // discounts it, no base changes (INSS 113.85 + 114.8292 + 167.634 +
      // 659.17 x 14 % = 488.60; IRRF (4,850.00 - 607.20) x 22.5 % - 675.49
      // = 279.14), net
      // 4,850.00 - 488.60 - 279.14 - 250.00 = 3,832.26; July 250.00 too.
      // The plan ended in May, corrected with it, is read by neither.
      {.Nome = "o plano de saúde lançado desde junho depois dos meses calculados",
       .Empresa = 1,
       .Dados = plano,
       .Primeira = meses("Funcs=1"),
       .Correcao = {"UPDATE FUNCPLANOSAUDE SET VALOR = 220.00 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
                    "INSERT INTO FUNCPLANOSAUDE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOOUTEMP, DATAINICIAL, VALOR) "
                    "VALUES (1, 1, 901, DATE '2025-06-01', 250.00)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: o plano de saúde do contrato mudou",
                  "período 5 (folha mensal de 07/2025), contrato 1: o plano de saúde do contrato mudou"},
       .Uma = meses("Funcs=1"),
       .Valores = {{valor(1, 350, "2025-06-01"), 250.00},
                   {valor(1, 800, "2025-06-01"), 488.60},
                   {valor(1, 810, "2025-06-01"), 279.14},
                   {valor(1, 5020, "2025-06-01"), 3832.26},
                   {valor(1, 350, "2025-07-01"), 250.00}},
       .NaoNomeia = {"período 3 (adiantamento de 07/2025), contrato 1", "período 7 (13º salário de 12/2025), contrato 1"}},
      // Only the plan that ended in May corrected: June and July read the
      // plans in force at the end of the month, and none is named.
      {.Nome = "o plano de saúde encerrado antes dos meses calculados corrigido",
       .Empresa = 1,
       .Dados = plano,
       .Primeira = meses("Funcs=1"),
       .Correcao = {"UPDATE FUNCPLANOSAUDE SET VALOR = 220.00 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1"},
       .Segunda = {lista},
       .Uma = meses("Funcs=1"),
       .Valores = {{valor(1, 350, "2025-06-01"), 0.00}},
       .NaoNomeia = {"período 2 (folha mensal de 06/2025), contrato 1"}},
      // 1/2 (3,900.00) given the voucher scale from 01/06/2025, and the
      // voucher screen run for June and July: June's 44 passes cost 44 x
      // 5.00 = 220.00, under 6 % of 3,900.00 = 234.00: the discount is the
      // cost (Lei 7.418/1985 art. 4 par. ún.), net 3,458.84 - 220.00 =
      // 3,238.84. The discount enters no base: INSS 113.85 + 114.8292 +
      // (3,900.00 - 2,793.88) x 12 % = 361.41; IRRF, with two dependants
      // (2 x 189.59), (3,900.00 - 361.41 - 379.18) x 15 % - 394.16 = 79.75.
      // July's cost 44 x 5.50 = 242.00 is over 234.00: 234.00.
      {.Nome = "o vale-transporte dado desde junho depois dos meses calculados",
       .Empresa = 1,
       .Dados = vale,
       .Primeira = meses("Funcs=2"),
       .Correcao = {"INSERT INTO FUNCESCALAVALETRANSP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCVT) "
                    "VALUES (1, 2, DATE '2025-06-01', 1)"},
       .Segunda = {passes("06"), passes("07"), lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 2: o vale-transporte da escala do contrato mudou; o "
                  "vale-transporte calculado do contrato mudou",
                  "período 5 (folha mensal de 07/2025), contrato 2: o vale-transporte da escala do contrato mudou; o "
                  "vale-transporte calculado do contrato mudou"},
       .Uma = comPasses,
       .Valores = {{valor(2, 331, "2025-06-01"), 220.00},
                   {valor(2, 800, "2025-06-01"), 361.41},
                   {valor(2, 810, "2025-06-01"), 79.75},
                   {valor(2, 5020, "2025-06-01"), 3238.84},
                   {valor(2, 331, "2025-07-01"), 234.00}},
       .NaoNomeia = {"período 3 (adiantamento de 07/2025), contrato 2", "período 7 (13º salário de 12/2025), contrato 2"}},
  };
}

// The acquisition periods a clerk corrects back-dated, after the results
// that read them were calculated: the list names what takes them, in their
// words, and followed it equals one pass.
inline std::vector<TCasoUmaPassagem> CasosDosPeriodosAquisitivos() {
  const TPassoCalculo rescisao23{60, "08/2025", "Funcs=3"};
  // June, whose 12 overtime hours the receipt averages, and the receipt.
  const std::vector<TPassoCalculo> junhoEFerias7 = {{1, "06/2025", "Funcs=7"}, {50, "07/2025", "Funcs=7"}};
  auto daRescisao23 = [](int evento) {
    return "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
           "COMPLEMENTAR = 0 AND CODIGOEVENTO = " +
           std::to_string(evento);
  };
  auto doRecibo7 = [](int evento) {
    return "SELECT VALOREVENTO FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7 AND "
           "DATAINICIAL = DATE '2024-03-01' AND CODIGOEVENTO = " +
           std::to_string(evento);
  };
  return {
      // 2/3 (3,600.00, 120.00 a day) dismissed 15/08/2025: 10 absences
      // entered on the period running at the dismissal (from 03/07/2025)
      // after the termination was calculated. 6 to 14 absences leave 24
      // days of vacation (CLT art. 130 II), 2 a twelfth: the proportional
      // twelfth 2 days, 240.00 (event 404), its third 80.00 (405); the
      // notice's 2 twelfths 4 days, 480.00 (406), its third 160.00 (407),
      // where 2.5 days a twelfth paid 300.00, 100.00, 600.00 and 200.00.
      // Indemnified vacation bears no INSS nor IRRF: those stay (the INSS
      // of August's 15 days, 1,800.00: 113.85 + 282.00 x 9 % = 139.23); the gross
      // 12,180.00 - 240.00 = 11,940.00, net 11,820.54 - 240.00 = 11,580.54.
      {.Nome = "as faltas do período aquisitivo lançadas depois da rescisão calculada",
       .Empresa = 2,
       .Primeira = {rescisao23},
       .Correcao = {"UPDATE PERIODOAQUIS SET DIASFALTAS = 10 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "DATAINICIAL = DATE '2025-07-03'"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2")},
       .Nomeia = {"período 8 (rescisão de 08/2025), rescisão do contrato 3: os períodos aquisitivos de férias do "
                  "contrato mudaram (as datas, a situação, as faltas ou os dias já pagos)"},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(404), 240.00},
                   {daRescisao23(405), 80.00},
                   {daRescisao23(406), 480.00},
                   {daRescisao23(407), 160.00},
                   {daRescisao23(800), 139.23},
                   {daRescisao23(5021), 11940.00},
                   {daRescisao23(5020), 11580.54}}},
      // 1/7's period of 01/03/2024, whose 30 days the receipt of 01/07/2025
      // paid, given 10 absences and its end moved to 20/03/2025 afterwards:
      // the receipt pays the days written on it, 3,160.00 (event 200) and
      // the third of 3,160.00 + 21.55 of June's overtime average (3,160.00 /
      // 220 x 1.5 x 12 h / 12), 1,060.52 (201), as before; nothing is named.
      {.Nome = "as faltas e o fim do período aquisitivo de um recibo pago corrigidos",
       .Empresa = 1,
       .Primeira = junhoEFerias7,
       .Correcao = {"UPDATE PERIODOAQUIS SET DIASFALTAS = 10, DATAFINAL = DATE '2025-03-20' WHERE CODIGOEMPRESA = "
                    "1 AND CODIGOFUNCCONTR = 7 AND DATAINICIAL = DATE '2024-03-01'"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1")},
       .Uma = junhoEFerias7,
       .Valores = {{doRecibo7(200), 3160.00}, {doRecibo7(201), 1060.52}},
       .NaoNomeia = {"recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7"}},
  };
}

// The rule tables the termination reads by a code its contract holds (the
// vacation days of its type by the absences, the cause of its dismissal),
// corrected after it was calculated: the list names it in the record's
// words, and followed it equals one pass; a row of a code the contract does
// not hold, or a description, names nothing. 2/3 (3,600.00, 120.00 a day)
// is dismissed on 15/08/2025 without cause (cause 2): 1 proportional
// twelfth of vacation and 2 of the notice, the FGTS balance 18,000.00.
inline std::vector<TCasoUmaPassagem> CasosDasTabelasDeRegrasDaRescisao() {
  const TPassoCalculo rescisao23{60, "08/2025", "Funcs=3"};
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2");
  auto daRescisao23 = [](int evento) {
    return "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
           "COMPLEMENTAR = 0 AND CODIGOEVENTO = " +
           std::to_string(evento);
  };
  const std::string faltas10 =
      "UPDATE PERIODOAQUIS SET DIASFALTAS = 10 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND DATAINICIAL = "
      "DATE '2025-07-03'";
  auto diasCom14Faltas = [](int dias) {
    return "UPDATE DIRFERIASDET SET DIASDIREITO = " + std::to_string(dias) +
           " WHERE CODIGODIRFERIAS = 1 AND DIASFALTAS = 14";
  };
  const char* daRescisao =
      "período 8 (rescisão de 08/2025), rescisão do contrato 3: ";
  return {
      // 10 absences in the period running at the dismissal (from
      // 03/07/2025), and the table's band of 6 to 14 absences typed as 20
      // days, corrected to the law's 24 (CLT art. 130 II) after the
      // termination: 2 days a twelfth, the proportional twelfth 240.00
      // (event 404) and its third 80.00 (405), the notice's 2 twelfths
      // 480.00 (406) and 160.00 (407). Indemnified vacation bears no INSS
      // nor IRRF: August's 15 days, 1,800.00, keep 113.85 + 282.00 x 9 % =
      // 139.23; the gross 12,180.00 - 60.00 - 20.00 - 120.00 - 40.00 =
      // 11,940.00 and the net 11,820.54 - 240.00 = 11,580.54 (30 days: 300.00,
      // 100.00, 600.00, 200.00).
      {.Nome = "a tabela dos dias de férias pelas faltas corrigida depois da rescisão calculada",
       .Empresa = 2,
       .Dados = {faltas10, diasCom14Faltas(20)},
       .Primeira = {rescisao23},
       .Correcao = {diasCom14Faltas(24)},
       .Segunda = {lista},
       .Nomeia = {std::string(daRescisao) +
                  "a tabela de direito de férias do tipo de contrato mudou (os dias de férias pelas faltas)"},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(404), 240.00},
                   {daRescisao23(405), 80.00},
                   {daRescisao23(406), 480.00},
                   {daRescisao23(407), 160.00},
                   {daRescisao23(800), 139.23},
                   {daRescisao23(5021), 11940.00},
                   {daRescisao23(5020), 11580.54}}},
      // Another table's band and the description of the contract type's
      // table: the termination read neither (30 days without absences).
      {.Nome = "outra tabela de direito de férias e a descrição da do tipo de contrato corrigidas",
       .Empresa = 2,
       .Dados = {"INSERT INTO DIREITOFERIAS (CODIGODIRFERIAS, DESCRDIRFERIAS, MAXDIASDIREITO, AVODIASFERIAS) VALUES "
                 "(2, 'Férias em tempo parcial', 30, 2.5)",
                 "INSERT INTO DIRFERIASDET (CODIGODIRFERIAS, DIASFALTAS, DIASDIREITO) VALUES (2, 7, 30)"},
       .Primeira = {rescisao23},
       .Correcao = {"UPDATE DIRFERIASDET SET DIASDIREITO = 15 WHERE CODIGODIRFERIAS = 2 AND DIASFALTAS = 7",
                    "UPDATE DIREITOFERIAS SET DESCRDIRFERIAS = 'Férias (CLT art. 130)' WHERE CODIGODIRFERIAS = 1"},
       .Segunda = {lista},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(404), 300.00}, {daRescisao23(5021), 12180.00}, {daRescisao23(5020), 11820.54}},
       .NaoNomeia = {"rescisão do contrato 3", "direito de férias"}},
      // A cause no termination has and the description of 2/3's: nothing.
      {.Nome = "uma causa de demissão que nenhuma rescisão usa e a descrição da causa corrigidas",
       .Empresa = 2,
       .Dados = {"INSERT INTO CAUSADEMISSAO (CODIGOCAUSA, DESCRCAUSA, EMITEGRFC, JUSTACAUSA, CODIGOMOTIVODESLIG, "
                 "PERCMULTAFGTS) VALUES (4, 'Rescisão por acordo', '0', '0', '33', 20)"},
       .Primeira = {rescisao23},
       .Correcao = {"UPDATE CAUSADEMISSAO SET EMITEGRFC = '1', CODIGOMOTIVODESLIG = '02' WHERE CODIGOCAUSA = 4",
                    "UPDATE CAUSADEMISSAO SET DESCRCAUSA = 'Dispensa sem justa causa pelo empregador' WHERE "
                    "CODIGOCAUSA = 2"},
       .Segunda = {lista},
       .Uma = {rescisao23},
       .Valores = {{daRescisao23(5021), 12180.00}, {daRescisao23(5020), 11820.54}},
       .NaoNomeia = {"rescisão do contrato 3", "causa de demissão"}},
  };
}

// The motives of the contract's rows (MOTIVO), read by their kind of
// alteration, corrected after the 13th was calculated. 1/1 (4,850.00) agrees
// a reduction of working time and salary to 2,425.00 from 01/11/2025, its
// salary row given motive 2, typed without a kind. The 13th leaves a
// reduction's rows out: it is due on the full salary (Lei 14.020/2020; Nota
// Técnica SEI 51520/2020/ME). Typed so, the 13th pays 2,425.00, INSS
// 113.85 + 907.00 x 9 % = 195.48, IRRF 0 (2,425.00 - 607.20 = 1,817.80 and
// 2,425.00 - 195.48 = 2,229.52, both under 2,428.80); the kind corrected to
// the reduction's (5): 4,850.00, INSS 113.85 + 114.8292 + 167.634 + 659.17 x
// 14 % = 488.60, IRRF (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14. June,
// before the row, read no motive and is not named; another motive's kind and
// motive 2's description name nothing.
inline std::vector<TCasoUmaPassagem> CasosDosMotivosDeAlteracao() {
  const std::vector<TPassoCalculo> junhoE13 = {{1, "06/2025", "Funcs=1"}, {21, "12/2025", "Funcs=1"}};
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<std::string> reducao = {
      "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO) VALUES (2, 'Redução de jornada e salário')",
      "INSERT INTO MOTIVO (CODIGOMOTIVO, DESCRMOTIVO, TIPOALTERACAO) VALUES (3, 'Suspensão do contrato', 1)",
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL, "
      "CODIGOMOTIVO) VALUES (1, 1, DATE '2025-11-01', 1, 1, 2425.00, 2)"};
  auto do13 = [](int evento) { return ValorDoTipo("CALCULOEVENTO", 1, evento, 21); };
  return {
      {.Nome = "o tipo do motivo da redução de salário corrigido depois do 13º calculado",
       .Empresa = 1,
       .Dados = reducao,
       .Primeira = junhoE13,
       .Correcao = {"UPDATE MOTIVO SET TIPOALTERACAO = 5 WHERE CODIGOMOTIVO = 2"},
       .Segunda = {lista},
       .Nomeia = {"(13º salário de 12/2025), contrato 1: os motivos de alteração do contrato mudaram (o tipo da "
                  "alteração: a redução de jornada ou a suspensão)"},
       .Uma = junhoE13,
       .Valores = {{do13(310), 4850.00}, {do13(802), 488.60}, {do13(812), 279.14}},
       .NaoNomeia = {"(folha mensal de 06/2025)"}},
      {.Nome = "um motivo que nenhuma linha do contrato usa e a descrição do motivo corrigidos",
       .Empresa = 1,
       .Dados = reducao,
       .Primeira = junhoE13,
       .Correcao = {"UPDATE MOTIVO SET TIPOALTERACAO = 7 WHERE CODIGOMOTIVO = 3",
                    "UPDATE MOTIVO SET DESCRMOTIVO = 'Redução de jornada e salário (acordo)' WHERE CODIGOMOTIVO = 2"},
       .Segunda = {lista},
       .Uma = junhoE13,
       .Valores = {{do13(310), 2425.00}, {do13(802), 195.48}, {do13(812), 0.00}},
       .NaoNomeia = {"contrato 1:", "motivos"}},
  };
}

// The company's rule tables a month reads (its length-of-service table and
// its salary bands, its cashier's allowance), corrected after June was
// calculated: the list names the month in the
// record's words and, followed, it equals one pass; a row June did not use
// names nothing.
inline std::vector<TCasoUmaPassagem> CasosDasRegrasDaEmpresaPorCodigo() {
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  auto junho = [](int evento) { return ValorDoTipo("CALCULOEVENTO", 1, evento, 1, "2025-06-01"); };
  // The cashier's allowance (event 45, procedure 11, on the contract
  // salary), which every month of the company calculates; the company's rule
  // from 01/01/2025 pays a percentage.
  const std::vector<std::string> quebra = {
      "INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.01.11.05', 2, 'Quebra de Caixa')",
      "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
      "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
      "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
      "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, "
      "INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (45, DATE '2000-01-01', 'Quebra de "
      "Caixa', '01.01.11.05', 0, 11, 1, 1, 0, 0, 0, '1', '1', 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, "
      "1099, 11, 11, 11, '11', 'S')",
      "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (45, 1, 5002, 1)",
      "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (45, 1)",
      "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 45, DATE '2000-01-01', "
      "1)",
      "INSERT INTO QUEBRACAIXAEMPRESA (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, TIPOQUEBRACAIXA, TETOMINIMO, "
      "VALORQUEBRA, TETOMAXIMO) VALUES (1, DATE '2025-01-01', NULL, 1, 0, 10, 0)"};
  // Company 1's length-of-service table (the table method): 1 % of the
  // contract salary a year of service, from 1 to 10 years (event 47, an
  // annuity paid each year, procedure 9); `sete` the band of 7 years.
  auto anuenio = [](int sete) {
    std::vector<std::string> r = {
        "UPDATE CFGEMPRESAMOX SET SISTEMAANUIDADE = 1, CODIGOANUIDADE = 1 WHERE CODIGOEMPRESA = 1",
        "INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE, CONSANUIDADE, PAGARANUIDADE, TEMPOSERVICO, "
        "TIPOANUIDADE) VALUES (1, 'Anuênio 1% ao ano', 1, 1, 1, 1)",
        "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL, DATAEFEITO) VALUES (1, DATE '2025-01-01', DATE "
        "'2025-01-01')",
        "INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('01.01.13.01', 2, 'Anuênio')",
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
        "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
        "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
        "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, "
        "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (47, DATE "
        "'2000-01-01', 'Anuênio', '01.01.13.01', 0, 9, 1, 1, 0, 0, 0, '1', '1', 1, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, "
        "0, 0, 1, 0, 0, 1099, 11, 11, 11, '11', 'S')",
        "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (47, 1, 5002, 1)",
        "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (47, 1)",
        "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 47, DATE "
        "'2000-01-01', 1)"};
    for (int anos = 1; anos <= 10; ++anos)
      r.push_back("INSERT INTO ANUIDADEITEM (CODIGOANUIDADE, DATAINICIAL, QTDEANOS, QTDMES, ANUIDADES, PERCVALOR) "
                  "VALUES (1, DATE '2025-01-01', " +
                  std::to_string(anos) + ", 0, 1, " + std::to_string(anos == 7 ? sete : anos) + ")");
    return r;
  };
  // The same table paying the band of the contract salary instead.
  std::vector<std::string> porFaixas = anuenio(7);
  for (const char* x :
       {"UPDATE ANUIDADE SET TIPOANUIDADE = 2, CONSIDERAFAIXASALARIAL = '1', CODIGOFAIXASALARIO = 1, "
        "OPVLRFAIXASALANUIDADE = '1', FATORMULTIPLICADOR = 1 WHERE CODIGOANUIDADE = 1",
        "UPDATE EVENTOBASE SET CODIGOTIPO = 51, CODIGOEVENTOBASE = 1 WHERE CODIGOEVENTO = 47",
        "INSERT INTO FAIXAVALORADICIONAL (CODIGOFAIXASALARIO, DESCRICAO) VALUES (1, 'Faixas salariais')",
        "INSERT INTO FAIXAVALORADICIONALHIST (CODIGOFAIXASALARIO, DATAINICIAL, DATAEFEITO) VALUES (1, DATE "
        "'2025-01-01', DATE '2025-01-01')",
        "INSERT INTO FAIXAVALORADICIONALITEM (CODIGOFAIXASALARIO, DATAINICIAL, FAIXAINICIAL, FAIXAFINAL, VALOR1) "
        "VALUES (1, DATE '2025-01-01', 0, 3999.99, 100)",
        "INSERT INTO FAIXAVALORADICIONALITEM (CODIGOFAIXASALARIO, DATAINICIAL, FAIXAINICIAL, FAIXAFINAL, VALOR1) "
        "VALUES (1, DATE '2025-01-01', 4000, 6000, 200)"})
    porFaixas.push_back(x);
  // The older method: the company's rule of 1 % a year of service.
  std::vector<std::string> antigo = anuenio(7);
  antigo.front() = "UPDATE CFGEMPRESAMOX SET SISTEMAANUIDADE = 2 WHERE CODIGOEMPRESA = 1";
  antigo.push_back("INSERT INTO EMPRESAANUIDADE (CODIGOEMPRESA, PERCANUIDADE, NUMEROANOS, TETOMAXIMOGRATIF, "
                   "CONSIDANUIDADE, TIPOANUIDADE) VALUES (1, 1, 1, 0, 1, 1)");
  return {
      // 1/1, admitted on 01/02/2018, has 7 years of service in June; the
      // band of 7 years, typed 6 %, corrected to 7 % after June: 7 % x
      // 4,850.00 = 339.50 (291.00 before), the gross 5,189.50; INSS 113.85 +
      // 114.8292 + 167.634 + (5,189.50 - 4,190.83) x 14 % = 536.13; IRRF, the
      // simplified 607.20 over the INSS: (5,189.50 - 607.20) x 22.5 % -
      // 675.49 = 355.53; FGTS 8 % = 415.16; net 5,189.50 - 536.13 - 355.53 =
      // 4,297.84.
      {.Nome = "o percentual de uma faixa da tabela de anuênios corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = anuenio(6),
       .Primeira = junho1,
       .Correcao = {"UPDATE ANUIDADEITEM SET PERCVALOR = 7 WHERE CODIGOANUIDADE = 1 AND QTDEANOS = 7"},
       .Segunda = {lista},
       .Nomeia = {"(folha mensal de 06/2025), contrato 1: a tabela de anuênios do contrato mudou (as faixas de "
                  "tempo de serviço, o percentual ou os limites)"},
       .Uma = junho1,
       .Valores = {{junho(47), 339.50},
                   {junho(800), 536.13},
                   {junho(810), 355.53},
                   {junho(820), 415.16},
                   {junho(5020), 4297.84}}},
      // The table's description, a version registered for 2026 and another
      // table (a biennium no one takes): nothing is named.
      {.Nome = "a descrição, uma versão de 2026 da tabela de anuênios e outra tabela corrigidas",
       .Empresa = 1,
       .Dados = anuenio(7),
       .Primeira = junho1,
       .Correcao = {"UPDATE ANUIDADE SET DESCRANUIDADE = 'Anuênio (1% por ano de casa)' WHERE CODIGOANUIDADE = 1",
                    "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL, DATAEFEITO) VALUES (1, DATE "
                    "'2026-01-01', DATE '2026-01-01')",
                    "INSERT INTO ANUIDADEITEM (CODIGOANUIDADE, DATAINICIAL, QTDEANOS, QTDMES, ANUIDADES, PERCVALOR) "
                    "VALUES (1, DATE '2026-01-01', 7, 0, 1, 9)",
                    "INSERT INTO ANUIDADE (CODIGOANUIDADE, DESCRANUIDADE, CONSANUIDADE, PAGARANUIDADE, TEMPOSERVICO, "
                    "TIPOANUIDADE) VALUES (2, 'Biênio', 1, 1, 1, 1)",
                    "INSERT INTO ANUIDADEHIST (CODIGOANUIDADE, DATAINICIAL, DATAEFEITO) VALUES (2, DATE "
                    "'2025-01-01', DATE '2025-01-01')",
                    "INSERT INTO ANUIDADEITEM (CODIGOANUIDADE, DATAINICIAL, QTDEANOS, QTDMES, ANUIDADES, PERCVALOR) "
                    "VALUES (2, DATE '2025-01-01', 2, 0, 2, 3)"},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{junho(47), 339.50}, {junho(5020), 4297.84}},
       .NaoNomeia = {"contrato 1:", "anuênios"}},
      // The table paying by the additional-value bands by salary (its kind
      // 2, an amount for the month's hours: the hours of event 1, 220 of
      // 220), the band of 4,000.00 to 6,000.00 typed 200.00, corrected to
      // 250.00 after June: 250.00 x 220 / 220 = 250.00, the gross 5,100.00;
      // INSS 113.85 + 114.8292 + 167.634 + (5,100.00 - 4,190.83) x 14 % =
      // 523.60; IRRF (5,100.00 - 607.20) x 22.5 % - 675.49 = 335.39; FGTS
      // 408.00; net 5,100.00 - 523.60 - 335.39 = 4,241.01.
      {.Nome = "o valor de uma faixa de valores adicionais da tabela de anuênios corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = porFaixas,
       .Primeira = junho1,
       .Correcao = {"UPDATE FAIXAVALORADICIONALITEM SET VALOR1 = 250 WHERE CODIGOFAIXASALARIO = 1 AND FAIXAINICIAL = "
                    "4000"},
       .Segunda = {lista},
       .Nomeia = {"(folha mensal de 06/2025), contrato 1: as faixas de valores adicionais da tabela de anuênios do "
                  "contrato mudaram (as faixas de salário ou os valores)"},
       .Uma = junho1,
       .Valores = {{junho(47), 250.00},
                   {junho(800), 523.60},
                   {junho(810), 335.39},
                   {junho(820), 408.00},
                   {junho(5020), 4241.01}}},
      // The bands' description and another band table: nothing is named.
      {.Nome = "a descrição das faixas de valores adicionais e outra tabela de faixas corrigidas",
       .Empresa = 1,
       .Dados = porFaixas,
       .Primeira = junho1,
       .Correcao = {"UPDATE FAIXAVALORADICIONAL SET DESCRICAO = 'Adicional por faixa salarial' WHERE "
                    "CODIGOFAIXASALARIO = 1",
                    "INSERT INTO FAIXAVALORADICIONAL (CODIGOFAIXASALARIO, DESCRICAO) VALUES (2, 'Outras faixas')",
                    "INSERT INTO FAIXAVALORADICIONALHIST (CODIGOFAIXASALARIO, DATAINICIAL, DATAEFEITO) VALUES (2, "
                    "DATE '2025-01-01', DATE '2025-01-01')",
                    "INSERT INTO FAIXAVALORADICIONALITEM (CODIGOFAIXASALARIO, DATAINICIAL, FAIXAINICIAL, FAIXAFINAL, "
                    "VALOR1) VALUES (2, DATE '2025-01-01', 0, 9999.99, 80)"},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{junho(47), 200.00}},
       .NaoNomeia = {"contrato 1:", "faixas"}},
      // The company's annuity rule of the older method, 1 % a year, corrected
      // to 1.5 % after June: 7 x 1.5 % x 4,850.00 = 509.25 (339.50 before),
      // the gross 5,359.25; INSS 113.85 + 114.8292 + 167.634 + (5,359.25 -
      // 4,190.83) x 14 % = 559.89; IRRF (5,359.25 - 607.20) x 27.5 % -
      // 908.73 = 398.08; FGTS 428.74; net 5,359.25 - 559.89 - 398.08 =
      // 4,401.28. The other company's rule names nothing.
      {.Nome = "o percentual da regra de anuênios da empresa pelo sistema antigo corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = antigo,
       .Primeira = junho1,
       .Correcao = {"UPDATE EMPRESAANUIDADE SET PERCANUIDADE = 1.5 WHERE CODIGOEMPRESA = 1",
                    "INSERT INTO EMPRESAANUIDADE (CODIGOEMPRESA, PERCANUIDADE, NUMEROANOS, TETOMAXIMOGRATIF, "
                    "CONSIDANUIDADE, TIPOANUIDADE) VALUES (2, 3, 3, 0, 1, 1)"},
       .Segunda = {lista},
       .Nomeia = {"(folha mensal de 06/2025), contrato 1: a regra de anuênios da empresa mudou (o percentual, os "
                  "anos ou o teto)"},
       .Uma = junho1,
       .Valores = {{junho(47), 509.25},
                   {junho(800), 559.89},
                   {junho(810), 398.08},
                   {junho(820), 428.74},
                   {junho(5020), 4401.28}}},
      // The company's cashier's allowance of 10 % corrected to 12 % after
      // June: 12 % x 4,850.00 = 582.00 (485.00 before), the gross 5,432.00;
      // INSS 113.85 + 114.8292 + 167.634 + (5,432.00 - 4,190.83) x 14 % =
      // 570.08; IRRF, the simplified 607.20 over the INSS: (5,432.00 -
      // 607.20) x 27.5 % - 908.73 = 418.09; FGTS 8 % = 434.56; net
      // 5,432.00 - 570.08 - 418.09 = 4,443.83.
      {.Nome = "o percentual da quebra de caixa da empresa corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = quebra,
       .Primeira = junho1,
       .Correcao = {"UPDATE QUEBRACAIXAEMPRESA SET VALORQUEBRA = 12 WHERE CODIGOEMPRESA = 1"},
       .Segunda = {lista},
       .Nomeia = {"(folha mensal de 06/2025), contrato 1: a regra da quebra de caixa da empresa mudou"},
       .Uma = junho1,
       .Valores = {{junho(45), 582.00},
                   {junho(800), 570.08},
                   {junho(810), 418.09},
                   {junho(820), 434.56},
                   {junho(5020), 4443.83}}},
      // The rule ended on 31/07/2025 and one from August, after June and its
      // payment: nothing is named.
      {.Nome = "uma regra da quebra de caixa da empresa de depois do mês registrada",
       .Empresa = 1,
       .Dados = quebra,
       .Primeira = junho1,
       .Correcao = {"UPDATE QUEBRACAIXAEMPRESA SET DATAFINAL = DATE '2025-07-31' WHERE CODIGOEMPRESA = 1",
                    "INSERT INTO QUEBRACAIXAEMPRESA (CODIGOEMPRESA, DATAINICIAL, DATAFINAL, TIPOQUEBRACAIXA, "
                    "TETOMINIMO, VALORQUEBRA, TETOMAXIMO) VALUES (1, DATE '2025-08-01', NULL, 1, 0, 15, 0)"},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{junho(45), 485.00}},
       .NaoNomeia = {"contrato 1:", "quebra de caixa"}},
  };
}

// The company's rows a contract's result reads by the contract's own keys
// (its schedule, the holidays of its dates, its union), corrected after the month was
// calculated: the list names the results that read those rows, in the
// record's words, and followed they equal one pass; a row of a key the
// calculated contract does not hold names nothing. 1/1 (4,850.00) works on
// schedule 2, a copy of the demo's 220 hours (13,200 minutes) with its
// holidays of table 1, and June pays 10 overtime hours at 50 % (event 20)
// and their weekly rest (event 21, added to the monthly payroll). June 2025 has 24 working days and 6 of
// rest (five Sundays and Corpus Christi, 19/06).
inline std::vector<TCasoUmaPassagem> CasosDasTabelasDaEmpresaPelaChave() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const std::vector<std::string> escala2 = {
      "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA, CARGAHORMENSAL, CARGAHORSEMANAL, CARGAHORDIARIA, "
      "TABELAFERIADO, CODIGOTABFERIADO) VALUES (2, 'Comercial 220 horas (2)', 13200, 2640, 440, 1, 1)",
      "INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) SELECT 2, DATA, CODIGOHORARIO, TURNO "
      "FROM ESCALADETALHE WHERE CODIGOESCALA = 1",
      "UPDATE FUNCESCALA SET CODIGOESCALA = 2 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1",
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
      "VALOREVENTO) VALUES (1, 1, 2, 20, 1, 600, 0)",
      "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (21, 1)"};
  auto junho = [](int evento) { return ValorDoTipo("CALCULOEVENTO", 1, evento, 1, "2025-06-01"); };
  return {
      // Schedule 2 corrected to 200 hours a month (12,000 minutes): the
      // overtime's hour 4,850.00 / 200 = 24.25, 10 h x 1.5 = 363.75, the
      // rest 363.75 / 24 x 6 = 90.94; gross 5,304.69; INSS 113.85 +
      // 114.8292 + 167.634 + (5,304.69 - 4,190.83) x 14 % = 552.25; the
      // simplified 607.20 above it, IRRF (5,304.69 - 607.20) x 27.5 % -
      // 908.73 = 383.08; FGTS 424.38 (at 220 hours 330.68 and 82.67).
      {.Nome = "as horas do mês da escala do contrato corrigidas depois do mês calculado",
       .Empresa = 1,
       .Dados = escala2,
       .Primeira = junho1,
       .Correcao = {"UPDATE ESCALA SET CARGAHORMENSAL = 12000 WHERE CODIGOESCALA = 2"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: o cadastro da escala do contrato mudou (as "
                  "horas do mês, da semana, do dia)"},
       .Uma = junho1,
       .Valores = {{junho(20), 363.75},
                   {junho(21), 90.94},
                   {junho(5021), 5304.69},
                   {junho(800), 552.25},
                   {junho(810), 383.08},
                   {junho(820), 424.38}}},
      // Schedule 1 corrected, which the calculated contract no longer
      // works on: nothing it read changed (the overtime 330.68, the rest
      // 330.68 / 24 x 6 = 82.67).
      {.Nome = "as horas do mês de outra escala corrigidas depois do mês calculado",
       .Empresa = 1,
       .Dados = escala2,
       .Primeira = junho1,
       .Correcao = {"UPDATE ESCALA SET CARGAHORMENSAL = 12000 WHERE CODIGOESCALA = 1"},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{junho(20), 330.68}, {junho(21), 82.67}},
       .NaoNomeia = {"contrato 1:"}},
      // A town holiday on Monday 09/06/2025 registered in table 1 after
      // June: 23 working days and 7 of rest, the rest 330.68 / 23 x 7 =
      // 100.64; gross 4,850.00 + 330.68 + 100.64 = 5,281.32; INSS 113.85 +
      // 114.8292 + 167.634 + (5,281.32 - 4,190.83) x 14 % = 548.98; IRRF
      // (5,281.32 - 607.20) x 27.5 % - 908.73 = 376.65; FGTS 422.51.
      {.Nome = "um feriado de junho registrado depois do mês calculado",
       .Empresa = 1,
       .Dados = escala2,
       .Primeira = junho1,
       .Correcao = {"INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (1, DATE '2025-06-09', "
                    "'Aniversário da cidade')"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os feriados das datas do resultado mudaram"},
       .Uma = junho1,
       .Valores = {{junho(20), 330.68},
                   {junho(21), 100.64},
                   {junho(5021), 5281.32},
                   {junho(800), 548.98},
                   {junho(810), 376.65},
                   {junho(820), 422.51}}},
      // Union 1's agreement raising the vacation's bonus to 50 % (above the
      // third of CF art. 7 XVII), entered after 1/1's receipt (20 days from
      // 11/07/2025 and 10 sold, paid 27/06) was calculated: the vacation
      // 4,850.00 / 30 x 20 = 3,233.33 and its half 1,616.665 -> 1,616.67,
      // the sold days 1,616.67 and their half 808.335 -> 808.34; INSS on
      // 3,233.33 + 1,616.67 = 4,850.00: 488.60; IRRF
      // (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14 (at a third 1,077.78,
      // 538.89, INSS 413.15, IRRF 161.43).
      {.Nome = "o terço de férias da convenção do sindicato corrigido depois do recibo calculado",
       .Empresa = 1,
       .Primeira = {{50, "07/2025", "Funcs=1"}},
       .Correcao = {"UPDATE SINDCONVENCAO SET PERC1TERCFERIAS = 50 WHERE CODIGOSIND = 1"},
       .Segunda = {lista},
       .Nomeia = {"recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do contrato 1: o cadastro do "
                  "sindicato do contrato mudou (a convenção, as contribuições, as médias)"},
       .Uma = {{50, "07/2025", "Funcs=1"}},
       .Valores = {{ValorDoContrato("FERIASEVENTO", 1, 200), 3233.33},
                   {ValorDoContrato("FERIASEVENTO", 1, 201), 1616.67},
                   {ValorDoContrato("FERIASEVENTO", 1, 202), 1616.67},
                   {ValorDoContrato("FERIASEVENTO", 1, 203), 808.34},
                   {ValorDoContrato("FERIASEVENTO", 1, 801), 488.60},
                   {ValorDoContrato("FERIASEVENTO", 1, 811), 279.14}}},
      // The same agreement of union 2, which 1/1 does not belong to: nothing.
      {.Nome = "o terço de férias da convenção de outro sindicato corrigido depois do recibo calculado",
       .Empresa = 1,
       .Primeira = {{50, "07/2025", "Funcs=1"}},
       .Correcao = {"UPDATE SINDCONVENCAO SET PERC1TERCFERIAS = 50 WHERE CODIGOSIND = 2"},
       .Segunda = {lista},
       .Uma = {{50, "07/2025", "Funcs=1"}},
       .Valores = {{ValorDoContrato("FERIASEVENTO", 1, 201), 1077.78},
                   {ValorDoContrato("FERIASEVENTO", 1, 203), 538.89},
                   {ValorDoContrato("FERIASEVENTO", 1, 801), 413.15},
                   {ValorDoContrato("FERIASEVENTO", 1, 811), 161.43}},
       .NaoNomeia = {"contrato 1:"}},
  };
}

// The company's options and its establishments' rows the calculation reads,
// corrected after the month was calculated: the list names the results that
// read them, followed they equal one pass; a name, a description or a column
// of the accounting, of the files or of another company names nothing. 1/1
// (4,850.00) in June 2025: 24 working days and 6 of rest (five Sundays and
// Corpus Christi, 19/06).
inline std::vector<TCasoUmaPassagem> CasosDaEmpresaEDosEstabelecimentos() {
  auto lista = [](int empresa) {
    return Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=" + std::to_string(empresa));
  };
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const std::vector<TPassoCalculo> junho2 = {{1, "06/2025", "'Funcs=1;5'"}};
  auto junho = [](int evento) { return ValorDoTipo("CALCULOEVENTO", 1, evento, 1, "2025-06-01"); };
  // A charge of company 2's June of a contract.
  auto encargo = [](int contrato, int imposto) {
    return "SELECT COALESCE(SUM(X.VALOR), 0) FROM CALCULOENCARGOS X JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
           "X.CODIGOEMPRESA AND P.CODIGOPERCALCULO = X.CODIGOPERCALCULO WHERE X.CODIGOEMPRESA = 2 AND "
           "X.CODIGOFUNCCONTR = " +
           std::to_string(contrato) + " AND X.CODIGOIMPOSTO = " + std::to_string(imposto) +
           " AND P.CODIGOTIPOCALC = 1 AND P.COMPET = DATE '2025-06-01'";
  };
  const std::string doEstabelecimento =
      "o cadastro do estabelecimento do contrato mudou (o tipo de inscrição, a tabela de GPS, a lotação tributária "
      "ou o FPAS)";
  return {
      // Company 2's establishment 2, where 2/5 works (2/1 in establishment
      // 1), allocated under FPAS 507 (industry) corrected to 515 (commerce):
      // of 2/5's base, 22.00 x 220 h = 4,840.00, the third parties' SENAI
      // 1 % and SESI 1.5 % (Decretos-Lei 4.048/1942 and 9.403/1946) become
      // SENAC 1 % = 48.40 and SESC 1.5 % = 72.60 (Decretos-Lei 8.621/1946 and
      // 9.853/1946); 2/1's 6,200.00 keeps SENAI 62.00 and SESI 93.00.
      {.Nome = "o FPAS da lotação tributária do estabelecimento corrigido depois do mês calculado",
       .Empresa = 2,
       .Primeira = junho2,
       .Correcao = {"UPDATE CFGESTABMOXLOTACAO SET CODIGOFPAS = 515 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2"},
       .Segunda = {lista(2)},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 5: " + doEstabelecimento},
       .Uma = junho2,
       .Valores = {{encargo(5, 1191), 48.40},
                   {encargo(5, 1196), 72.60},
                   {encargo(5, 1181), 0},
                   {encargo(5, 1184), 0},
                   {encargo(1, 1181), 62.00},
                   {encargo(1, 1184), 93.00}},
       .NaoNomeia = {"contrato 1:"}},
      // Establishment 2's FAP of 2025 published as 1.2000 after June was
      // calculated (both establishments' RAT 3 %): 2/5's RAT adjusted, 3 % x
      // 1.2 = 3.6 % of 4,840.00 = 174.24 (145.20 before; Decreto 3.048/1999
      // art. 202-A); 2/1, in establishment 1, keeps 3 % of 6,200.00 = 186.00
      // and is not named; with 2/1's June alone nothing is.
      {.Nome = "o FAP de um estabelecimento corrigido depois do mês calculado",
       .Empresa = 2,
       .Primeira = junho2,
       .Correcao = {"UPDATE INTEGRACAOFAPESTAB SET PERCENTUALFAP = 1.2 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2"},
       .Segunda = {lista(2)},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 5: a alíquota RAT, o FAP ou a tabela de GPS da "
                  "empresa de 06/2025 mudou"},
       .Uma = junho2,
       .Valores = {{encargo(5, 1646), 174.24}, {encargo(1, 1646), 186.00}},
       .NaoNomeia = {"contrato 1:"}},
      {.Nome = "o FAP de outro estabelecimento corrigido depois do mês calculado",
       .Empresa = 2,
       .Primeira = junho1,
       .Correcao = {"UPDATE INTEGRACAOFAPESTAB SET PERCENTUALFAP = 1.2 WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2"},
       .Segunda = {lista(2)},
       .Uma = junho1,
       .Valores = {{encargo(1, 1646), 186.00}},
       .NaoNomeia = {"contrato 1:"}},
      // June recorded by an earlier version, which compared the FAP of every
      // establishment (its part without the mark): compared so, it is not
      // named for that alone.
      {.Nome = "o mês gravado por uma versão que comparava o FAP de todos os estabelecimentos",
       .Empresa = 1,
       .Primeira = junho1,
       .Segunda = {lista(1)},
       .Uma = junho1,
       .Legado = {"UPDATE RESULTADOLEITURA SET VERSAOENTRADAS = REPLACE(VERSAOENTRADAS, ';T:E', ';T:') WHERE "
                  "CODIGOEMPRESA = 1"},
       .Valores = {{junho(800), 488.60}},
       .NaoNomeia = {"contrato 1:"}},
      // The company's option to pay a monthly worker's weekly rest apart
      // (Lei 605/1949 art. 7) set after June: the 220 hours' 4,850.00 split
      // into 24 working days, 176 h = 3,880.00, and 6 of rest, 44 h =
      // 970.00; the gross and the INSS (488.60) stay.
      {.Nome = "a opção do descanso do mensalista corrigida depois do mês calculado",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE CFGEMPRESAMOX SET SEPDSRMENS = 1 WHERE CODIGOEMPRESA = 1"},
       .Segunda = {lista(1)},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: as opções do cálculo da empresa mudaram"},
       .Uma = junho1,
       .Valores = {{junho(1), 3880.00}, {junho(2), 970.00}, {junho(5021), 4850.00}, {junho(800), 488.60}}},
      // The same option of company 2: nothing of company 1.
      {.Nome = "a opção do descanso do mensalista de outra empresa corrigida",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE CFGEMPRESAMOX SET SEPDSRMENS = 1 WHERE CODIGOEMPRESA = 2"},
       .Segunda = {lista(1)},
       .Uma = junho1,
       .Valores = {{junho(1), 4850.00}},
       .NaoNomeia = {"contrato 1:"}},
      // How the months of an admission and of a dismissal are paid (by the
      // month's own days): June, where 1/1 was neither admitted nor
      // dismissed, reads neither.
      {.Nome = "as opções do mês da admissão e da demissão corrigidas depois de outro mês calculado",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE CFGEMPRESAMOX SET PGTOADMMENS = 2, PGTODEMMENS = 2 WHERE CODIGOEMPRESA = 1"},
       .Segunda = {lista(1)},
       .Uma = junho1,
       .Valores = {{junho(1), 4850.00}},
       .NaoNomeia = {"contrato 1:"}},
      // Names, descriptions and the columns of the accounting and of the
      // files: no value of the month comes from them.
      {.Nome = "os nomes e as colunas da contabilidade e dos arquivos corrigidos depois do mês calculado",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE EMPRESA SET NOMEEMPRESA = 'Comércio Exemplo Ltda.' WHERE CODIGOEMPRESA = 1",
                    "UPDATE ESTAB SET NOMEESTAB = 'Loja Centro' WHERE CODIGOEMPRESA = 1",
                    "UPDATE CFGEMPRESAMOX SET CONTABILIZA = 1 WHERE CODIGOEMPRESA = 1",
                    "UPDATE CFGESTABMOX SET PRIMEIRADECLCAGED = DATE '2025-01-01', FICHAREG = 2, CODIGOESTABCTB = 9 "
                    "WHERE CODIGOEMPRESA = 1",
                    "UPDATE CARGO SET DESCRCARGO = 'Vendedora', CBO = '521110'",
                    "UPDATE ESCALA SET DESCRESCALA = 'Comercial'", "UPDATE HORARIO SET DESCRHORARIO = 'Comercial'",
                    "UPDATE SINDICATO SET NOMESIND = 'Sindicato dos Comerciários'"},
       .Segunda = {lista(1)},
       .Uma = junho1,
       .Valores = {{junho(1), 4850.00}, {junho(800), 488.60}},
       .NaoNomeia = {"contrato 1:"}},
  };
}

// A read of nothing: what a result read as absent, calculated for the first
// time after it. 1/7's 13th calculated before August was opened (June's 12
// overtime hours at 50 %: 3,160.00 / 220 x 1.5 x 12 / 12 = 21.55); August
// opened, its 10 hours entered and calculated names the 13th, whose average
// is then 3,160.00 / 220 x 1.5 x 22 / 12 = 39.50: gross 3,199.50, INSS
// 113.85 + 114.8292 + (3,199.50 - 2,793.88) x 12 % = 277.35, IRRF (3,199.50
// - 607.20) x 7.5 % - 182.16 = 12.26. Not on the list before August is
// calculated (nothing it read has changed yet), so the naming is the road's.
inline std::vector<TCasoUmaPassagem> CasosDoQueNaoExistia() {
  const TPassoCalculo abrirAgosto = Tela(
      "run TnMoxDPCriarPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=1 pCompetencia=08/2025 pEmpresas=1");
  // 1/1 and 1/6 one person, 1/6 resigning on 12/12/2025 (paid 22/12).
  std::vector<std::string> demissao6 = UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato);
  for (std::string& sql : PedidoDeDemissao(6, "2025-12-12", "2025-12-22", "2025-11-13", 12, 6, "2025-06-16",
                                           "2025-12-13", "2025-12-27", 15))
    demissao6.push_back(std::move(sql));
  return {
      {.Nome = "agosto calculado pela primeira vez depois do 13º",
       .Empresa = 1,
       .Primeira = {{1, "06/2025", "Funcs=7"}, {21, "12/2025", "Funcs=7"}, abrirAgosto},
       .Correcao = {"INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                    "REFEREVENTO, VALOREVENTO) SELECT 1, 7, CODIGOPERCALCULO, 20, 1, 600, 0 FROM PERIODOCALCULO WHERE "
                    "CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-08-01'"},
       .Segunda = {{1, "08/2025", "Funcs=7"}},
       .Nomeia = {"período 7 (13º salário de 12/2025), contrato 7: um mês do ano que o 13º leu sem resultado foi "
                  "calculado depois"},
       .Uma = {{1, "06/2025", "Funcs=7"}, {1, "08/2025", "Funcs=7"}, {21, "12/2025", "Funcs=7"}},
       .UmaAntes = {abrirAgosto},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 7, 309, 21), 39.50},
                   {ValorDoTipo("CALCULOEVENTO", 7, 5021, 21), 3199.50},
                   {ValorDoTipo("CALCULOEVENTO", 7, 802, 21), 277.35},
                   {ValorDoTipo("CALCULOEVENTO", 7, 812, 21), 12.26}}},
      // The person's other contract's payroll paid in the month, of another
      // competence, calculated after: 1/6 (4,000.00) resigns 12/12/2025,
      // paid 22/12, its termination calculated before 1/1's November
      // payroll (3,000.00, paid 05/12). Alone, its balance (12 days,
      // 1,600.00 - 607.20 = 992.80) withholds nothing; November calculated
      // names it; followed, its IRRF is that of the sum paid in December
      // (Lei 7.713/1988 art. 7 par. 1): the simplified discount, (4,600.00
      // - 607.20 = 3,992.80) x 22.5 % - 675.49 = 222.89 (the deductions,
      // INSS 253.41 + 121.23, give 275.22), less nothing 1/1's month
      // withheld ((3,000.00 - 607.20 = 2,392.80) exempt).
      {.Nome = "a folha de novembro do outro contrato, paga no mês da rescisão, calculada depois dela",
       .Empresa = 1,
       .Dados = demissao6,
       .Novos = {{1, "11/2025"}, {60, "12/2025"}},
       .Primeira = {{60, "12/2025", "Funcs=6"}},
       .Segunda = {{1, "11/2025", "Funcs=1"}},
       .Nomeia = {"rescisão do contrato 6: o outro contrato da pessoa mudou"},
       .Uma = {{1, "11/2025", "Funcs=1"}, {60, "12/2025", "Funcs=6"}},
       .Valores = {{"SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 6 AND "
                    "CODIGOEVENTO = 810",
                    222.89}}},
      // The same 10 hours entered as a fixed event of August alone: the
      // month has no entry, its fixed overtime is what the average takes.
      {.Nome = "agosto com horas extras fixas calculado pela primeira vez depois do 13º",
       .Empresa = 1,
       .Primeira = {{1, "06/2025", "Funcs=7"}, {21, "12/2025", "Funcs=7"}, abrirAgosto},
       .Correcao = {"INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
                    "COMPETFINAL, REFEREVENTO, VALOREVENTO) VALUES (1, 7, 20, 1, DATE '2025-08-01', DATE "
                    "'2025-08-01', 600, 0)"},
       .Segunda = {{1, "08/2025", "Funcs=7"}},
       .Nomeia = {"período 7 (13º salário de 12/2025), contrato 7: um mês do ano que o 13º leu sem resultado foi "
                  "calculado depois"},
       .Uma = {{1, "06/2025", "Funcs=7"}, {1, "08/2025", "Funcs=7"}, {21, "12/2025", "Funcs=7"}},
       .UmaAntes = {abrirAgosto},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 7, 309, 21), 39.50},
                   {ValorDoTipo("CALCULOEVENTO", 7, 5021, 21), 3199.50}}},
      // 1/7's vacation of 01/07/2025 (30 days) calculated before June: its
      // average of the overtime of the twelve months before read June
      // without a result. June calculated names it; its average is then
      // June's 12 hours over 12
      // months at June's hour, 3,160.00 / 220 x 1.5 x 12 / 12 = 21.55, and
      // the one-third (CF art. 7 XVII) of 2,860.00 + 300.00 + 21.55 =
      // 1,060.52.
      {.Nome = "junho calculado pela primeira vez depois das férias de julho",
       .Empresa = 1,
       .Primeira = {{50, "07/2025", "Funcs=7"}},
       .Segunda = {{1, "06/2025", "Funcs=7"}},
       .Nomeia = {"do contrato 7: leu o período 2 (folha mensal de 06/2025) do contrato 7, que foi calculado "
                  "depois"},
       .Uma = {{1, "06/2025", "Funcs=7"}, {50, "07/2025", "Funcs=7"}},
       .Valores = {{ValorDoContrato("FERIASEVENTO", 7, 199), 21.55},
                   {ValorDoContrato("FERIASEVENTO", 7, 201), 1060.52}}},
  };
}

// A month calculated with a contract that a dismissal moved back (or
// registered late) now leaves out: the list names it, and the command it
// gives, for that contract alone, takes its rows of the month away.
// (The list's comparison is the rows above's; these results differ from
// one pass only by the month's contract rows, not by events.)
inline std::vector<TCasoUmaPassagem> CasosDoQueODesligamentoDeixaDeFora() {
  // 2/3 dismissed on 01/09/2025 (one day of September, the notice given
  // that day), and the same moved to the day before, 31/08.
  std::vector<std::string> primeiroDeSetembro = MoverDesligamento23("2025-09-01", "2025-09-10");
  primeiroDeSetembro.push_back(
      "UPDATE RESCISAO SET DIASPGTOMES = 1, DATAAVISOPREVIO = DATE '2025-09-01' WHERE CODIGOEMPRESA = 2 AND "
      "CODIGOFUNCCONTR = 3");
  primeiroDeSetembro.push_back(
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-09-01', DATARESC = DATE '2025-09-01' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
  std::vector<std::string> desligamento31DeAgosto = MoverDesligamento23("2025-08-31", "2025-09-10");
  desligamento31DeAgosto.push_back(
      "UPDATE RESCISAO SET DIASPGTOMES = 31, DATAAVISOPREVIO = DATE '2025-08-31' WHERE CODIGOEMPRESA = 2 AND "
      "CODIGOFUNCCONTR = 3");
  desligamento31DeAgosto.push_back(
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-08-31', DATARESC = DATE '2025-08-31' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3");
  return {
      // The month's own view of a dismissal on its first day: September's
      // payroll calculated with 2/3 dismissed 01/09/2025 (her month's rows
      // without events: the termination, not yet calculated, pays it); the
      // dismissal moved to the day before, 31/08, September leaves her out:
      // it is named, and the command the list gives, for her alone, takes
      // her rows away.
      {.Nome = "o desligamento do dia 1º do mês levado ao dia anterior depois da folha do mês",
       .Empresa = 2,
       .Dados = primeiroDeSetembro,
       .Novos = {{1, "09/2025"}},
       .Primeira = {{1, "09/2025", ""}},
       .Correcao = desligamento31DeAgosto,
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2"),
                   {1, "09/2025", "Funcs=3"}},
       .Nomeia = {"período 13 (folha mensal de 09/2025), contrato 3: o desligamento do contrato mudou; o aviso "
                  "prévio do contrato mudou. Calcule de novo (contrato 3): TnmoxDPCalculo --selecao CodigoEmpresa=2 "
                  "--selecao CodigoPerCalculo=13 Funcs=3",
                  "Contrato 3 da empresa 2: desligado em 31/08/2025, antes do período 13 (folha mensal de "
                  "09/2025), que o deixa de fora: os resultados desse período gravados do contrato foram "
                  "removidos"},
       .Uma = {{1, "09/2025", ""}}},
  };
}

// What a result read of the official tables and of the company's rates:
// the rows in force for it, corrected after it was calculated, name it; a
// row of another month names nothing. 1/1 (4,850.00) in June 2025.
inline std::vector<TCasoUmaPassagem> CasosDasTabelasLidas() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const char* faixa2025 =
      "UPDATE FAIXAINSS SET ALIQUOTA = %s WHERE CODIGOTABINSS = 1 AND DATAINICIAL = DATE '2025-01-01' AND "
      "LIMITEDE = 2793.89";
  auto aliquota = [&](const char* valor) {
    std::string t = faixa2025;
    return t.replace(t.find("%s"), 2, valor);
  };
  const char* fap = "UPDATE INTEGRACAOFAPESTAB SET PERCENTUALFAP = %s WHERE CODIGOEMPRESA = 1 AND ANO = 2025";
  auto fator = [&](const char* valor) {
    std::string t = fap;
    return t.replace(t.find("%s"), 2, valor);
  };
  std::vector<TCasoUmaPassagem> r = {
      // The 2025 table's third band entered at 11 % and corrected to 12 %:
      // June's INSS 113.85 + 114.8292 + 1,396.95 x 12 % (167.634) +
      // 659.17 x 14 % (92.2838) = 488.60 (474.63 at 11 %); the IRRF takes
      // the simplified 607.20 either way: (4,850.00 - 607.20) x 22.5 % -
      // 675.49 = 279.14.
      {.Nome = "uma faixa da tabela de INSS do mês corrigida depois do mês calculado",
       .Empresa = 1,
       .Dados = {aliquota("11")},
       .Primeira = junho1,
       .Correcao = {aliquota("12")},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a tabela de INSS de 06/2025 mudou"},
       .Uma = junho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                   {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 279.14}}},
      // The 2026 table's top band corrected: June 2025 did not read it.
      {.Nome = "uma faixa da tabela de INSS de outro ano corrigida",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE FAIXAINSS SET ALIQUOTA = 14.5 WHERE CODIGOTABINSS = 1 AND DATAINICIAL = DATE "
                    "'2026-01-01' AND LIMITEDE = 4354.28"},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60}},
       .NaoNomeia = {"tabela de INSS", "contrato 1:"}},
      // The establishment's FAP of 2025 published as 1.2000 after June was
      // calculated with 1.0000: the RAT of 1 % adjusted, 1.2 % of 4,850.00 =
      // 58.20 (48.50 before; Decreto 3.048/1999 art. 202-A).
      {.Nome = "o FAP do ano corrigido depois do mês calculado",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {fator("1.2")},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a alíquota RAT, o FAP ou a tabela de GPS "
                  "da empresa de 06/2025 mudou"},
       .Uma = junho1,
       .Valores = {{"SELECT COALESCE(SUM(VALOR), 0) FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 1 AND CODIGOIMPOSTO = 1646",
                    58.20}}},
      // The normal hours (event 1) entered as outside the IRRF base and
      // corrected: June's IRRF (4,850.00 - 607.20) x 22.5 % - 675.49 =
      // 279.14 (0.00 without the salary in the base), net 4,850.00 - 488.60 -
      // 279.14 = 4,082.26.
      {.Nome = "a incidência de IRRF de um evento do mês corrigida depois do mês calculado",
       .Empresa = 1,
       .Dados = {"UPDATE EVENTO SET IRRFMENSAL = 0 WHERE CODIGOEVENTO = 1"},
       .Primeira = junho1,
       .Correcao = {"UPDATE EVENTO SET IRRFMENSAL = 1 WHERE CODIGOEVENTO = 1"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a incidência do evento 1 mudou"},
       .Uma = junho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 279.14},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5020, 1, "2025-06-01"), 4082.26}}},
      // The overtime's (event 20) incidence corrected: 1/1's June has none.
      {.Nome = "a incidência de um evento que o mês não tem corrigida",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE EVENTO SET IRRFMENSAL = 0 WHERE CODIGOEVENTO = 20"},
       .Segunda = {lista},
       .Uma = junho1,
       .NaoNomeia = {"incidência", "contrato 1:"}},
  };
  // The same 2025 band corrected after 1/1's year was calculated: the
  // vacation receipt (its end, 30/07) and the 13th (4,850.00, the month's
  // INSS, 488.60) read it too; the 13th's first instalment withholds nothing.
  const std::vector<TPassoCalculo> ano1 = {{1, "06/2025", "Funcs=1"},  {50, "07/2025", "Funcs=1"},
                                           {1, "07/2025", "Funcs=1"},  {20, "11/2025", "Funcs=1"},
                                           {21, "12/2025", "Funcs=1"}};
  r.push_back({.Nome = "uma faixa da tabela de INSS corrigida depois do ano calculado",
               .Empresa = 1,
               .Dados = {aliquota("11")},
               .Primeira = ano1,
               .Correcao = {aliquota("12")},
               .Segunda = {lista},
               .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: a tabela de INSS de 06/2025 mudou",
                          "recibo de férias de 01/07/2025 (período aquisitivo de 01/02/2024) do contrato 1: a "
                          "tabela de INSS de 07/2025 mudou",
                          "período 5 (folha mensal de 07/2025), contrato 1: a tabela de INSS de 07/2025 mudou",
                          "período 7 (13º salário de 12/2025), contrato 1: a tabela de INSS de 12/2025 mudou"},
               .Uma = ano1,
               .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 488.60},
                           {ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 488.60}},
               .NaoNomeia = {"período 6 (1ª parcela"}});
  // The IRRF table of 05/2025 corrected after June was calculated, each row
  // of it by itself. The 22.5 % band's deduction entered as 675.00: 1/1's
  // (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14 (279.63 before). The
  // deduction per dependant entered as 180.00: 1/2 (3,900.00, two children)
  // takes the legal deductions, 361.41 + 2 x 189.59 = 740.59 over 607.20:
  // (3,900.00 - 740.59) x 15 % - 394.16 = 79.75 (82.63 before).
  struct TLinhaIrrf {
    const char* Nome;
    int Contrato;
    const char* Errado;
    const char* Certo;
    double Irrf;
  };
  for (const TLinhaIrrf& t :
       {TLinhaIrrf{"a dedução de uma faixa da tabela de IRRF do mês corrigida depois do mês calculado", 1,
                   "UPDATE FAIXAIRRF SET DEDUZIR = 675.00 WHERE DATAINICIAL = DATE '2025-05-01' AND LIMITEDE = "
                   "3751.06",
                   "UPDATE FAIXAIRRF SET DEDUZIR = 675.49 WHERE DATAINICIAL = DATE '2025-05-01' AND LIMITEDE = "
                   "3751.06",
                   279.14},
        TLinhaIrrf{"a dedução por dependente da tabela de IRRF do mês corrigida depois do mês calculado", 2,
                   "UPDATE TABELAIRRF SET DEDUCAODEPEND = 180.00 WHERE DATAINICIAL = DATE '2025-05-01'",
                   "UPDATE TABELAIRRF SET DEDUCAODEPEND = 189.59 WHERE DATAINICIAL = DATE '2025-05-01'", 79.75}}) {
    const std::string c = std::to_string(t.Contrato);
    const std::vector<TPassoCalculo> junho = {{1, "06/2025", "Funcs=" + c}};
    r.push_back({.Nome = t.Nome,
                 .Empresa = 1,
                 .Dados = {t.Errado},
                 .Primeira = junho,
                 .Correcao = {t.Certo},
                 .Segunda = {lista},
                 .Nomeia = {"período 2 (folha mensal de 06/2025), contrato " + c +
                            ": a tabela de IRRF de 06/2025 mudou"},
                 .Uma = junho,
                 .Valores = {{ValorDoTipo("CALCULOEVENTO", t.Contrato, 810, 1, "2025-06-01"), t.Irrf}}});
  }
  return r;
}

// An event's registry and rules corrected after the month was calculated:
// what ran the event (one that gave nothing too) or left it out by its
// rules is named; an event the month never ran, corrected, names nothing.
// 1/1 (4,850.00) in June 2025 with 10 hours of overtime (event 20, 50 %):
// the hour is 4,850.00 / 220 = 22.045454..., the overtime 10 x 22.045454 x
// 1.5 = 330.68.
inline std::vector<TCasoUmaPassagem> CasosDoCadastroDosEventos() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const std::string horaExtra =
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, REFEREVENTO, "
      "VALOREVENTO) VALUES (1, 1, 2, 20, 1, 600, 0)";
  const std::string formula = "UPDATE EVENTOFORMULA SET FORMULA = '%s' WHERE CODIGOEVENTO = 20 AND CODIGOTIPO = 16";
  auto comFormula = [&](const char* f) {
    std::string t = formula;
    return t.replace(t.find("%s"), 2, f);
  };
  auto junho = [](int evento) { return ValorDoTipo("CALCULOEVENTO", 1, evento, 1, "2025-06-01"); };
  auto rescisao3 = [](int evento) {
    return "SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
           "COMPLEMENTAR = 0 AND CODIGOEVENTO = " +
           std::to_string(evento);
  };
  std::vector<TCasoUmaPassagem> casos = {
      // The overtime's percentage corrected from 50 % to 60 %: 10 x
      // 22.045454 x 1.6 = 352.73; gross 5,202.73, INSS 113.85 + 114.8292 +
      // 1,396.95 x 12 % (167.634) + 1,011.90 x 14 % (141.666) = 537.98; the
      // simplified 607.20 over it: (5,202.73 - 607.20) x 22.5 % - 675.49 =
      // 358.50.
      {.Nome = "a percentagem da hora extra corrigida depois do mês calculado",
       .Empresa = 1,
       .Dados = {horaExtra},
       .Primeira = junho1,
       .Correcao = {"UPDATE EVENTO SET VALORCALCULO = 60 WHERE CODIGOEVENTO = 20"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: o cadastro do evento 20 mudou"},
       .Uma = junho1,
       .Valores = {{junho(20), 352.73}, {junho(800), 537.98}, {junho(810), 358.50}}},
      // The overtime's hour entered without the function allowance (1/1's
      // fixed 440.00 of June, event 40) and its formula corrected (TST Súmula
      // 264): the hour (4,850.00 + 440.00) / 220 = 24.045454, the overtime
      // 10 x 24.045454 x 1.5 = 360.68 (330.68 before).
      {.Nome = "a fórmula da hora extra corrigida depois do mês calculado",
       .Empresa = 1,
       .Dados = {horaExtra, comFormula("0"),
                 "INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
                 "COMPETFINAL, REFEREVENTO, VALOREVENTO) VALUES (1, 1, 40, 1, DATE '2025-06-01', DATE '2025-06-01', "
                 "0, 440.00)"},
       .Primeira = junho1,
       .Correcao = {comFormula("EventoTipo(40; 8) / (vCargaHoraMensal / 60)")},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: o cadastro do evento 20 mudou"},
       .Uma = junho1,
       .Valores = {{junho(20), 360.68}, {junho(40), 440.00}}},
      // The overtime left out of the monthly payroll's kinds, then put in:
      // June pays it, 330.68; gross 5,180.68, INSS 113.85 + 114.8292 +
      // 167.634 + 989.85 x 14 % (138.579) = 534.89; (5,180.68 - 607.20) x
      // 22.5 % - 675.49 = 353.54.
      {.Nome = "o tipo de cálculo em que a hora extra entra corrigido depois do mês calculado",
       .Empresa = 1,
       .Dados = {horaExtra, "DELETE FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 20 AND CODIGOTIPOCALC = 1"},
       .Primeira = junho1,
       .Correcao = {"INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (20, 1)"},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: as regras dos eventos que o cálculo deixou de "
                  "fora mudaram (em que cálculos, contratos, situações ou seleções cada um entra)"},
       .Uma = junho1,
       .Valores = {{junho(20), 330.68}, {junho(800), 534.89}, {junho(810), 353.54}}},
      // 2/3's termination (3,600.00, dismissed 15/08/2025) with 10 overtime
      // hours in its movement, and the overtime's percentage corrected to
      // 60 %: 3,600.00 / 220 x 1.6 x 10 = 261.82 (245.45 at 50 %); INSS on
      // the balance 1,800.00 + 261.82, 113.85 + 543.82 x 9 % (48.9438) =
      // 162.79; FGTS 8 % of the 4,925.45 the overtime at 50 % gave
      // ("a hora extra lançada no movimento da rescisão") + 16.37 =
      // 4,941.82, 395.35; the gross 12,180.00 + 261.82 = 12,441.82.
      {.Nome = "a percentagem da hora extra da rescisão corrigida depois da rescisão calculada",
       .Empresa = 2,
       .Dados = {"INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, "
                 "VALOREVENTO, REFEREVENTO) VALUES (2, 3, 0, 20, 1, 0, 600)"},
       .Primeira = {{60, "08/2025", "Funcs=3"}},
       .Correcao = {"UPDATE EVENTO SET VALORCALCULO = 60 WHERE CODIGOEVENTO = 20"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2")},
       .Nomeia = {"rescisão do contrato 3: o cadastro do evento 20 mudou"},
       .Uma = {{60, "08/2025", "Funcs=3"}},
       .Valores = {{rescisao3(20), 261.82}, {rescisao3(800), 162.79}, {rescisao3(820), 395.35},
                   {rescisao3(5021), 12441.82}}},
      // The termination's balance of salary (event 400), which no monthly
      // payroll runs, corrected: June names nothing.
      {.Nome = "o cadastro de um evento que o mês não usou corrigido",
       .Empresa = 1,
       .Primeira = junho1,
       .Correcao = {"UPDATE EVENTO SET VALORCALCULO = 10, VALORMAX = 1000 WHERE CODIGOEVENTO = 400"},
       .Segunda = {lista},
       .Uma = junho1,
       .NaoNomeia = {"evento", "contrato 1:"}},
      // A discount of an agreement put in the 13th's kind (event 197, the
      // launched value, no incidence), launched 100.00 for 1/1's 13th: the
      // 13th is named and pays it, and its INSS and IRRF stay those of the
      // 4,850.00 alone: 113.85 + 114.8292 + 167.634 + 659.17 x 14 % = 488.60,
      // (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14. June, which runs no
      // event of the 13th's kind, is not named.
      {.Nome = "um evento novo do 13º salário lançado depois do 13º calculado",
       .Empresa = 1,
       .Primeira = {{1, "06/2025", "Funcs=1"}, {21, "12/2025", "Funcs=1"}},
       .Correcao = {"INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('04.02.25.01', 2, "
                    "'Desconto Convênio 13º Salário')",
                    "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, "
                    "CODIGOPROCED, REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, "
                    "GERARESOCIAL, ORIGEMDADO, INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, "
                    "INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, "
                    "PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
                    "INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (197, DATE '2000-01-01', 'Desconto "
                    "Convênio 13º Salário', '04.02.25.01', 0, 2, 2, 3, 0, 0, 0, '1', '1', 1, 0, 0, 0, 0, 0, 0, 0, "
                    "0, 0, 0, 0, 0, 0, 0, 0, 0, 9299, 0, 9, 0, '00', 'N')",
                    "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (197, 21)",
                    "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 197, "
                    "DATE '2000-01-01', 1)",
                    "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, SEQ, "
                    "REFEREVENTO, VALOREVENTO) SELECT 1, 1, CODIGOPERCALCULO, 197, 1, 0, 100.00 FROM PERIODOCALCULO "
                    "WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCALC = 21 AND COMPET = DATE '2025-12-01'"},
       .Segunda = {lista},
       .Nomeia = {"(13º salário de 12/2025), contrato 1:"},
       .Uma = {{1, "06/2025", "Funcs=1"}, {21, "12/2025", "Funcs=1"}},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 197, 21), 100.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 488.60},
                   {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 279.14}},
       .NaoNomeia = {"(folha mensal de 06/2025)"}},
      // The weekly rest on overtime's average put in the vacation (a new
      // event 196 of the hour's price, 5002, and the average of event 21),
      // and the vacation's third (201) formed from it too: 1/1, who had no
      // overtime, has no weekly rest to average, 196 gives nothing and the
      // third is as it was; nothing of 1/1 is named (its June, whose order
      // of calculation moved, neither).
      {.Nome = "um evento novo na base de outro, que nada dá ao contrato",
       .Empresa = 1,
       .Primeira = {{1, "06/2025", "Funcs=1"}, {50, "07/2025", "Funcs=1"}, {1, "07/2025", "Funcs=1"}},
       .Correcao = {"INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, "
                    "CODIGOPROCED, REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, "
                    "GERARESOCIAL, ORIGEMDADO, INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, "
                    "INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, "
                    "PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALIRRF, "
                    "INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (196, DATE '2000-01-01', 'Média DSR Horas "
                    "Extras Férias', '03.01.08.01', 0, 23, 1, 1, 100, 0, 0, '1', '1', 1, 0, 0, 1, 0, 0, 1, 0, 0, "
                    "1, 0, 0, 1, 0, 0, 0, 1, 1016, 11, 13, 11, '11', 'S')",
                    "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (196, 1, "
                    "5002, 16)",
                    "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (196, 1, "
                    "21, 61)",
                    "INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (201, 1, "
                    "196, 1)",
                    "INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (196, 16, "
                    "'EventoTipo(40; 8) / (vCargaHoraMensal / 60)')",
                    "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (196, 50)",
                    "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 196, "
                    "DATE '2000-01-01', 1)"},
       .Segunda = {lista},
       .Uma = {{1, "06/2025", "Funcs=1"}, {50, "07/2025", "Funcs=1"}, {1, "07/2025", "Funcs=1"}},
       .Valores = {{ValorDoContrato("FERIASEVENTO", 1, 196), 0.00}},
       .NaoNomeia = {"contrato 1:"}},
      // The company's events without their rows of use (a client's company):
      // the run registers those it calculated (status 1, in use, as no row
      // says) after recording what June read; June is not named for it.
      {.Nome = "os eventos que o cálculo registra na empresa",
       .Empresa = 1,
       .Dados = {"DELETE FROM EVENTOEMP WHERE CODIGOEMPRESA = 1 AND CODIGOEVENTO IN (1, 800, 810)"},
       .Primeira = junho1,
       .Segunda = {lista},
       .Uma = junho1,
       .NaoNomeia = {"contrato 1:"}},
  };
  // A new discount of the monthly payroll (event 195, an association's
  // quota of 25.00, no incidence, no base) by each procedure that values
  // only a launch or the event's bases: 1/1's June, which launches none of
  // it, pays nothing of it in one pass and is not named. Launched by the
  // company for all its contracts, 2 quotas at the procedure of the
  // calculation value times the reference: 25.00 x 2 = 50.00, June is named
  // and pays it; its INSS and IRRF stay those of the 4,850.00 alone.
  auto associacao = [](int proced) {
    return std::vector<std::string>{
        "INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES ('02.09.01.01', 2, 'Desconto "
        "Associação')",
        "INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
        "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO, "
        "INSSMENSAL, INSS13, INSSFERIAS, INSSMENSALEMP, INSS13EMP, INSSFERIASEMP, FGTSMENSAL, FGTS13, FGTSFERIAS, "
        "IRRFMENSAL, IRRF13, IRRFFERIAS, IRRFLUCRO, PISMENSAL, PIS13, PISFERIAS, CODIGOEVENTOESOCIAL, "
        "INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, CODINCPISPASEP, TETOREMUN) VALUES (195, DATE "
        "'2000-01-01', 'Desconto Associação', '02.09.01.01', 0, " +
            std::to_string(proced) +
            ", 2, 3, 25, 0, 0, '1', '1', 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9299, 0, 9, 0, '00', "
            "'N')",
        "INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (195, 1)",
        "INSERT INTO EVENTOEMP (CODIGOEMPRESA, CODIGOEVENTO, DATAINICIAL, STATUS) VALUES (1, 195, DATE "
        "'2000-01-01', 1)"};
  };
  for (const int proced : {75, 77, 85, 93})
    casos.push_back({.Nome = "um evento novo do procedimento " + std::to_string(proced) +
                             " sem base nem lançamento do contrato",
                     .Empresa = 1,
                     .Primeira = junho1,
                     .Correcao = associacao(proced),
                     .Segunda = {lista},
                     .Uma = junho1,
                     .Valores = {{junho(195), 0.00}, {junho(800), 488.60}, {junho(810), 279.14}},
                     .NaoNomeia = {"contrato 1:"}});
  std::vector<std::string> daEmpresa = associacao(93);
  daEmpresa.push_back(
      "INSERT INTO EVENTOEMPRESA (CODIGOEMPRESA, SEQ, CODIGOEVENTO, VALOREVENTO, REFEREVENTO, COMPETINICIAL, "
      "COMPETFINAL) VALUES (1, 1, 195, NULL, 2, DATE '2025-01-01', DATE '2025-12-01')");
  casos.push_back({.Nome = "um evento novo lançado pela empresa para todos os contratos",
                   .Empresa = 1,
                   .Primeira = junho1,
                   .Correcao = daEmpresa,
                   .Segunda = {lista},
                   .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: as regras dos eventos que o cálculo "
                              "deixou de fora mudaram"},
                   .Uma = junho1,
                   .Valores = {{junho(195), 50.00},
                               {junho(800), 488.60},
                               {junho(810), 279.14},
                               {junho(5020), 4032.26}}});
  return casos;
}

// A dependant's period outside the IR (declared by the other parent) entered
// after the month was calculated: 1/1's child (born 20/05/2025, its
// certificate delivered on 01/06) counts no more in June. June's IRRF with it
// takes the legal deductions, 488.60 + 189.59 = 678.19 over the simplified
// 607.20: (4,850.00 - 678.19) x 22.5 % - 675.49 = 263.17; without it the
// simplified: (4,850.00 - 607.20) x 22.5 % - 675.49 = 279.14. A period of
// August names nothing in June.
// The employer charges' cents of the contracts a road does not calculate:
// 1/7's fixed event 40 of 300,00 raised to 7.000,00 from 06/2025 after May
// to July were calculated; the list calculates 1/7 alone. July's INCRA
// (1176, 0,2 %) of company 1, one establishment, on the bases 1/1 4.850,00,
// 1/2 3.900,00, 1/3 3.554,67, 1/4 1.518,00, 1/5 9.500,00, 1/6 3.000,00:
//   each row 9,70, 7,80, 7,11 (7,10934), 3,04 (3,036), 19,00, 6,00;
//   before, 1/7 2.860,00 + 300,00 = 3.160,00: 6,32; the rows 58,97 and the
//   total 29.482,67 x 0,2 % = 58,96534, truncated 58,96: the cent from the
//   largest row, 1/5's 18,99;
//   after, 1/7 2.860,00 + 7.000,00 = 9.860,00: 19,72; the rows 72,37 and
//   36.182,67 x 0,2 % = 72,36534, 72,36: the cent from 1/7's 19,72 (19,71),
//   1/5's 19,00 (the road used to leave 18,99 and 19,72).
inline std::vector<TCasoUmaPassagem> CasosDosCentavosDosEncargos() {
  const std::vector<TPassoCalculo> meses = {{1, "05/2025", ""}, {1, "06/2025", ""}, {1, "07/2025", ""}};
  const auto incra = [](int contrato) {
    return "SELECT SUM(E.VALOR) FROM CALCULOENCARGOS E JOIN PERIODOCALCULO P ON P.CODIGOEMPRESA = "
           "E.CODIGOEMPRESA AND P.CODIGOPERCALCULO = E.CODIGOPERCALCULO WHERE E.CODIGOEMPRESA = 1 AND "
           "P.CODIGOTIPOCALC = 1 AND P.COMPET = DATE '2025-07-01' AND E.CODIGOIMPOSTO = 1176 AND "
           "E.CODIGOFUNCCONTR = " +
           std::to_string(contrato);
  };
  return {
      {.Nome = "o evento fixo de 1/7 corrigido: os centavos dos encargos dos outros contratos",
       .Empresa = 1,
       .Primeira = meses,
       .Correcao = {"UPDATE EVENTOFIXO SET COMPETFINAL = DATE '2025-05-01' WHERE CODIGOEMPRESA = 1 AND "
                    "CODIGOFUNCCONTR = 7 AND CODIGOEVENTO = 40",
                    "INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
                    "COMPETFINAL, REFEREVENTO, VALOREVENTO) VALUES (1, 7, 40, 2, DATE '2025-06-01', NULL, 0, 7000.00)"},
       .Uma = meses,
       .Valores = {{incra(1), 9.70}, {incra(5), 19.00}, {incra(7), 19.71}}},
  };
}

inline std::vector<TCasoUmaPassagem> CasosDosPeriodosDosDependentes() {
  const TPassoCalculo lista = Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=1");
  const std::vector<TPassoCalculo> junho1 = {{1, "06/2025", "Funcs=1"}};
  const std::vector<std::string> filho = {
      "INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, DATANASC, PARENTESCO, "
      "IDADELIMSALFAM, IDADELIMIR, FORMACONTROLEIR, ENTREGACERT) VALUES (1, 1, 1, 'Clara Souza', DATE "
      "'2025-05-20', 3, 14, 21, 1, DATE '2025-06-01')"};
  auto periodo = [](const char* de, const char* ate) {
    return std::string("INSERT INTO DEPENDPERIR (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, DATAINICIAL, "
                       "DATAFINAL) VALUES (1, 1, 1, DATE '") +
           de + "', DATE '" + ate + "')";
  };
  return {
      {.Nome = "um período do dependente fora do IRRF lançado depois do mês calculado",
       .Empresa = 1,
       .Dados = filho,
       .Primeira = junho1,
       .Correcao = {periodo("2025-06-01", "2025-06-30")},
       .Segunda = {lista},
       .Nomeia = {"período 2 (folha mensal de 06/2025), contrato 1: os dependentes mudaram"},
       .Uma = junho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 279.14}}},
      {.Nome = "um período do dependente fora do IRRF de outro mês",
       .Empresa = 1,
       .Dados = filho,
       .Primeira = junho1,
       .Correcao = {periodo("2025-08-01", "2025-08-31")},
       .Segunda = {lista},
       .Uma = junho1,
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 263.17}},
       .NaoNomeia = {"dependentes", "contrato 1:"}},
  };
}

// Every row of the table.
// Results whose reads the list did not know: rewritten by another run (the
// person's other contract, calculated alone after it, writes the tax of the
// sum into it; a termination whose own receipt row moved), or written by a
// run stopped before it recorded them. Each is named until it is
// calculated again, and the road ends as one pass.
inline std::vector<TCasoUmaPassagem> CasosDoQueNinguemLeu() {
  using R = TRegistroDosContratos;
  std::vector<TCasoUmaPassagem> r;
  const std::string aumento1 =
      "UPDATE FUNCSALARIO SET VALORSAL = %s WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1";
  auto aumento = [&](const char* valor) {
    std::string t = aumento1;
    return t.replace(t.find("%s"), 2, valor);
  };
  for (const auto& [nome, registro] :
       {std::pair{"outro contrato", R::OutroContrato}, std::pair{"cada um o outro", R::CadaUmOOutro}}) {
    // The 13th of 2025, 1/1 raised from 3,000.00 to 3,300.00 after 1/1 and
    // then 1/6 (4,000.00 admitted 16/06: 7/12, 2,333.33) were calculated
    // alone: 1/6's run wrote the sum's tax into 1/1's rows. One pass: 1/1
    // alone INSS 113.85 + 114.8292 + 506.12 x 12 % = 289.41, IRRF (3,300.00
    // - 607.20) x 7.5 % - 182.16 = 19.80; the sum 5,633.33: INSS 396.3132 +
    // 1,442.50 x 14 % = 598.26, 1/6 308.85; IRRF (5,633.33 - 607.20) x 27.5 %
    // - 908.73 = 473.46, 1/6 453.66.
    r.push_back({.Nome = std::string("o 13º de 1/1 regravado pelo de 1/6, ") + nome + ", e 1/1 com aumento",
                 .Empresa = 1,
                 .Dados = UmaPessoaEmDoisContratos(registro),
                 .Primeira = {{21, "12/2025", "Funcs=1"}, {21, "12/2025", "Funcs=6"}},
                 .Correcao = {aumento("3300")},
                 .Uma = {{21, "12/2025", "'Funcs=1;6'"}},
                 .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 802, 21), 289.41},
                             {ValorDoTipo("CALCULOEVENTO", 6, 802, 21), 308.85},
                             {ValorDoTipo("CALCULOEVENTO", 1, 812, 21), 19.80},
                             {ValorDoTipo("CALCULOEVENTO", 6, 812, 21), 453.66}}});
    // The receipts of 16/07/2026 (30 days, paid 14/07), 4,000.00 each, 1/1
    // raised to 4,400.00 after each was calculated alone: 1/1 5,866.67, INSS
    // 411.1122 + 1,512.40 x 14 % = 622.85, IRRF (5,866.67 - 622.85) x 27.5 % -
    // 908.73 = 533.32 less the reduction 978.62 - 0.133145 x 5,866.67 = 197.50:
    // 335.82 (Lei 15.270/2025); the sum 11,200.00 pays the ceiling 988.09, 1/6
    // 365.24; IRRF (11,200.00 - 988.09) x 27.5 % - 908.73 = 1,899.55, 1/6
    // 1,563.73.
    std::vector<std::string> ferias = UmaPessoaEmDoisContratos(registro, "4000", "4000");
    for (const auto& [contrato, aquisitivo] : {std::pair{1, "2025-02-01"}, std::pair{6, "2025-06-16"}})
      for (const std::string& x :
           ReciboFerias(contrato, aquisitivo, "2026-07-16", "2026-08-14", 30, "2026-07-14"))
        ferias.push_back(x);
    r.push_back(
        {.Nome = std::string("o recibo de 1/1 regravado pelo de 1/6, ") + nome + ", e 1/1 com aumento",
         .Empresa = 1,
         .Dados = ferias,
         .Novos = {{50, "07/2026"}},
         .Primeira = {{50, "07/2026", "Funcs=1"}, {50, "07/2026", "Funcs=6"}},
         .Correcao = {aumento("4400")},
         .Uma = {{50, "07/2026", "'Funcs=1;6'"}},
         .Valores = {{ValorDoContrato("FERIASEVENTO", 1, 801), 622.85},
                     {ValorDoContrato("FERIASEVENTO", 6, 801), 365.24},
                     {ValorDoContrato("FERIASEVENTO", 1, 811), 335.82},
                     {ValorDoContrato("FERIASEVENTO", 6, 811), 1563.73}}});
  }
  // 2/3 dismissed a day earlier (14/08/2025), August's payroll calculated
  // with the termination: the termination's own receipt (kind 3) moved to
  // 15/08, so its rows are no longer those it recorded. Named with August,
  // it pays 14 days, 3,600.00 / 30 x 14 = 1,680.00 (120.00 less): gross
  // 12,060.00, INSS 10.80 less (120.00 x 9 %), net 11,820.54 - 109.20 =
  // 11,711.34.
  const std::string do23 = " WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3";
  auto rescisao23 = [&](int evento) {
    return "SELECT COALESCE(SUM(VALOREVENTO), 0) FROM RESCISAOEVENTO" + do23 +
           " AND COMPLEMENTAR = 0 AND CODIGOEVENTO = " + std::to_string(evento);
  };
  r.push_back(
      {.Nome = "a rescisão de 2/3 um dia antes, com a folha de agosto calculada",
       .Empresa = 2,
       .Novos = {{1, "08/2025"}},
       .Primeira = {{60, "08/2025", ""}, {1, "08/2025", ""}},
       .Correcao = {"UPDATE RESCISAO SET DATARESC = DATE '2025-08-14', DIASPGTOMES = 14, DATAAVISOPREVIO = "
                    "DATE '2025-08-14'" +
                        do23,
                    "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2025-08-14', DATARESC = DATE "
                    "'2025-08-14'" +
                        do23,
                    "UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-08-15', DATAFINALFERIAS = DATE "
                    "'2025-08-16'" +
                        do23 + " AND TIPORECIBO = 3",
                    "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-08-14'" + do23},
       .Uma = {{60, "08/2025", ""}, {1, "08/2025", ""}},
       .Valores = {{rescisao23(5021), 12060.00}, {rescisao23(5020), 11711.34}}});
  // June's payroll stopped (Ctrl+C) after its first contract, 1/1, then 1/1
  // raised from 4,850.00 to 5,000.00: 1/1's June, kept without its reads, is
  // named; the clerk calculates the other contracts, the list 1/1: INSS
  // 113.85 + 114.8292 + 167.634 + 809.17 x 14 % = 509.60, IRRF (5,000.00 -
  // 607.20) x 22.5 % - 675.49 = 312.89, net 4,177.51.
  r.push_back(
      {.Nome = "a folha de junho interrompida depois de 1/1, e 1/1 com aumento",
       .Empresa = 1,
       .Primeira = {{1, "06/2025", "", 3, "calculo-funcionario-2"}},
       .Correcao = {aumento("5000")},
       .Segunda = {{1, "06/2025", "'Funcs=2;3;4;5;6;7'"}},
       .Nomeia = {"contrato 1: o cálculo que o gravou foi interrompido antes de gravar o que ele leu"},
       .Uma = {{1, "06/2025", ""}},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 1, 1, 1, "2025-06-01"), 5000.00},
                   {ValorDoTipo("CALCULOEVENTO", 1, 800, 1, "2025-06-01"), 509.60},
                   {ValorDoTipo("CALCULOEVENTO", 1, 810, 1, "2025-06-01"), 312.89},
                   {ValorDoTipo("CALCULOEVENTO", 1, 5020, 1, "2025-06-01"), 4177.51}}});
  // The vacation of 16/07/2026 of 1/1 and 1/2 (30 days, paid 14/07), its run
  // stopped after 1/1's receipt, then 1/1 raised to 5,000.00: the receipt is
  // named; 1/2's calculated, the list's 1/1: 6,666.67, INSS 411.1122 +
  // 2,312.40 x 14 % = 734.85, IRRF (6,666.67 - 734.85) x 27.5 % - 908.73 =
  // 722.52 less 978.62 - 0.133145 x 6,666.67 = 90.99: 631.53.
  std::vector<std::string> ferias12;
  for (const auto& [contrato, aquisitivo] : {std::pair{1, "2025-02-01"}, std::pair{2, "2025-06-15"}})
    for (const std::string& x :
         ReciboFerias(contrato, aquisitivo, "2026-07-16", "2026-08-14", 30, "2026-07-14"))
      ferias12.push_back(x);
  r.push_back({.Nome = "as férias de julho interrompidas depois de 1/1, e 1/1 com aumento",
               .Empresa = 1,
               .Dados = ferias12,
               .Novos = {{50, "07/2026"}},
               .Primeira = {{50, "07/2026", "", 3, "calculo-funcionario-2"}},
               .Correcao = {aumento("5000")},
               .Segunda = {{50, "07/2026", "Funcs=2"}},
               .Nomeia = {"o cálculo que o gravou foi interrompido antes de gravar o que ele leu"},
               .Uma = {{50, "07/2026", ""}},
               .Valores = {{ValorDoContrato("FERIASEVENTO", 1, 801), 734.85},
                           {ValorDoContrato("FERIASEVENTO", 1, 811), 631.53}}});
  return r;
}

inline std::vector<TCasoUmaPassagem> TodosOsCasosUmaPassagem() {
  std::vector<TCasoUmaPassagem> r = CasosUmaPassagem();
  for (TCasoUmaPassagem& k : CasosDoQueNinguemLeu()) r.push_back(std::move(k));
  for (TCasoUmaPassagem& k : CasosDoQueOResultadoLeu()) r.push_back(std::move(k));
  for (TCasoUmaPassagem& k : CasosDebitosDoQueMudou()) r.push_back(std::move(k));
  for (TCasoUmaPassagem& k : CasosDoQueOCalculoLe()) r.push_back(std::move(k));
  return r;
}

// The screens that take results away without calculating, each a row: after
// the removal (and the periods its notices name), the stored results equal
// a fresh copy where the removed results never existed, and what was handed
// out from them is named: the bank file paying a removed net, the debits of
// an apuração made of them.
inline std::vector<TCasoUmaPassagem> CasosRemocaoUmaPassagem() {
  const TPassoCalculo junho{1, "06/2025", ""};
  // June's salaries of company 1 through its Banco do Brasil agreement.
  const TPassoCalculo arquivoJunho = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 "
      "CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 "
      "CodigoPerCalc=2 DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 "
      "PastaArq={pasta} pImprimirRel=0 --no");
  const std::string excluirEventos =
      "run TnMoxDPExcluirEventos --db {db} --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pCodigoPerCalculo=2 "
      "pCodigoEvento=1..9999 --yes";
  const std::string excluirContrato4 =
      "run TnMoxDPExcluirFunc --db {db} --selecao CodigoEmpresa=1 CodigoEmpresa=1 CodigoFuncContr=4 --yes";
  const std::string excluirContrato7 =
      "{recordsdesk} run TnMoxDPExcluirFunc --db {db} --selecao CodigoEmpresa=1 CodigoEmpresa=1 "
      "CodigoFuncContr=7 --yes";
  const std::string excluirEventos1a10 =
      "{recordsdesk} run TnMoxDPExcluirEventos --db {db} --selecao CodigoEmpresa=1 pCodigoEmpresa=1 "
      "pCodigoPerCalculo=2 "
      "pCodigoEvento=1..10 --yes";
  const TPassoCalculo primeira13{20, "11/2025", "'Funcs=1;2;6;7'"},
      decimo13{21, "12/2025", "'Funcs=1;2;6;7'"};
  const char* const removido4 =
      "paga o líquido do período 2 do contrato 4 da empresa 1, que o cálculo removeu: não o envie";
  // The collective vacation of 20 days from 01/09/2025 (paid 29/08) of 1/2,
  // 1/4 and 1/6, and its file (1/2 3,131.06 and 1/4 1,248.13; 1/6 is paid by
  // cheque).
  const std::string coletivas =
      "run TnmoxDPCalcFerColet --db {db} DataInicialFerias=01/09/2025 DataPgto=29/08/2025 "
      "DataAviso=01/08/2025 DiasFerias=20 DiasAbono=0 DataRetornoFerias=21/09/2025 TpCalc=0 FormaGeracao=1 "
      "Empresas=1 'Funcs=2;4;6' --yes TipoColet=";
  // The apuração of a competence ("MM/AAAA") of a company: monthly (1) or
  // the 13th's (2).
  auto apuracao = [](const char* compet, int empresa, int indicador) {
    return Tela("{recordsdesk} run TnDPGerarImpostoFederal --db {db} pCompet=" + std::string(compet) +
                " pIndApuracao=" + std::to_string(indicador) + " pCodigoEmpresa=" + std::to_string(empresa) +
                " --yes");
  };
  // The file of a collective vacation's period of competence "MM/AAAA"
  // (1/2 and 1/4; 1/6 is paid by cheque), made and paid on the days given,
  // the payments of the month of `inicio` to `fim`.
  auto arquivoDasColetivas = [](const std::string& compet, const std::string& geracao,
                                const std::string& pgto, const std::string& inicio, const std::string& fim) {
    return Tela(
        "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo={periodo:52:" +
        compet +
        "} CodigoEmpresa=1 CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 "
        "'Funcs=2;4;6' GerarVlr=2 DataGerac=" +
        geracao + " DataPgto=" + pgto + " DataInicial=" + inicio + " DataFinal=" + fim +
        " PastaArq={pasta} pImprimirRel=0 --no");
  };
  const TPassoCalculo arquivoColetivas =
      arquivoDasColetivas("09/2025", "28/08/2025", "29/08/2025", "01/08/2025", "31/08/2025");
  // December's payroll of company 1 (paid 07/01/2026), its apuração and its
  // file (22,523.43).
  const TPassoCalculo dezembro{1, "12/2025", ""};
  const TPassoCalculo apuracaoDezembro = apuracao("12/2025", 1, 1);
  const TPassoCalculo arquivoDezembro = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao "
      "CodigoPerCalculo={periodo:1:12/2025} CodigoEmpresa=1 CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 "
      "NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 CodigoPerCalc={periodo:1:12/2025} "
      "DataGerac=05/01/2026 DataPgto=07/01/2026 DataInicial=01/01/2026 DataFinal=31/01/2026 PastaArq={pasta} "
      "pImprimirRel=0 --no");
  // 2/3 at 12,000.00, dismissed 15/08/2025 (period 8); August's payroll (13).
  const std::vector<std::string> rescisao = {
      "UPDATE FUNCSALARIO SET VALORSAL = 12000 WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::pair<int, const char*>> mesesDaRescisao = {{1, "08/2025"}, {60, "09/2025"}};
  const TPassoCalculo rescisaoAgosto{60, "08/2025", "Funcs=3"}, agosto{1, "08/2025", "Funcs=3"},
      rescisaoSetembro{60, "09/2025", "Funcs=3"}, setembro{1, "09/2025", "Funcs=3"};
  const std::vector<std::string> paraSetembro = MoverDesligamento23("2025-09-15", "2025-09-25");
  // The termination withdrawn and entered again with the dismissal on
  // 15/09/2025 (paid 25/09), in one edit: its row has no calculation yet.
  const std::vector<std::string> lancadaDeNovo = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, "
      "TIPORESCISAO, DIASPGTOMES, AVOSFERIASPROP, AVOSFERIASAVISO, DIASAVISOPREVIO, DATAAVISOPREVIO, "
      "PERCMULTAFGTS, SALDOFGTS, PAGAFERIASVENC, PAGAFERIASPROPMENOSANO, PAGAFERIASPROPMAISANO, "
      "PAGA13MENOSANO, PAGA13MAISANO, PAGA13AVISOMENOSANO, PAGA13AVISOMAISANO, CODIGOCAUSA, AVISOPREVIOPROP, "
      "DIASAVISOPREVIOPROP, AVISOPROP13, AVISOPROPFERIAS) VALUES (2, 3, 0, DATE '2025-09-15', DATE "
      "'2025-09-25', 1, 15, 2, 2, 30, DATE '2025-09-15', 40, 18000.00, '0', '1', '1', '1', '1', '1', '1', 2, "
      "'1', 24, 1, 1)",
      "INSERT INTO FUNCAVISOPREVIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, AVISOPREVIO, DATAAVPREVIO, "
      "CODIGOCAUSA, SEQ, DATARESC) VALUES (2, 3, 0, 2, DATE '2025-09-15', 2, 1, DATE '2025-09-15')",
      "UPDATE RECIBOFERIAS SET DATAINICIALFERIAS = DATE '2025-09-16', DATAFINALFERIAS = DATE '2025-09-20', "
      "DIASFERIAS = 5, DATAPGTO = DATE '2025-09-25' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
      "TIPORECIBO = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-09-15' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  const std::vector<std::string> retirada = {
      "DELETE FROM FUNCAVISOPREVIO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3",
      "UPDATE FUNCCONTRATO SET DATADEM = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3"};
  // The guide's complement of 2/3: 10 overtime hours paid 10/09/2025.
  std::vector<std::string> complementar = rescisao;
  for (std::string& s : Complementar23("2025-09-10", 600)) complementar.push_back(std::move(s));
  const std::string foraDoPeriodo = "a rescisão foi calculada neste período com o desligamento em 15/08/2025";
  // 1/7 registered as a director (type '04', no vacation right) after its
  // July receipt (period 4, paid 27/06/2025) was calculated and paid by the
  // bank file with 1/1's (nets 5,892.09 + 3,687.51 = 9,579.60).
  const std::vector<std::string> diretor7 = {
      "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA, CALCULAINSS, "
      "CALCULAIRRF, CALCULAFGTS, PERCFGTS, PERCADICFGTS, CALCULAPIS, CODIGODIRFERIAS, CODIGOTABINSS, "
      "CALCULAINSSEMP, PROPORCCALCULO13DIA, PROPORCCALCULOFERIASDIA, CALCULAVALETRANSP, CATEGESOCIAL, "
      "CONSTARAIS, CONSTACAGED, CONSTASEFIP, VINCULO, BOLSISTA) SELECT 3, 'Diretor', '04', CATEGORIA, "
      "CALCULAINSS, CALCULAIRRF, CALCULAFGTS, PERCFGTS, PERCADICFGTS, CALCULAPIS, CODIGODIRFERIAS, "
      "CODIGOTABINSS, CALCULAINSSEMP, PROPORCCALCULO13DIA, PROPORCCALCULOFERIASDIA, CALCULAVALETRANSP, "
      "CATEGESOCIAL, CONSTARAIS, CONSTACAGED, CONSTASEFIP, VINCULO, BOLSISTA FROM TIPOCONTRATO WHERE "
      "CODIGOTIPOCONTR = 1",
      "UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 7"};
  const TPassoCalculo feriasJulho{50, "07/2025", ""}, julho{1, "07/2025", ""};
  const TPassoCalculo arquivoFeriasJulho = Tela(
      "run TnmoxDPExportSal --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=4 CodigoEmpresa=1 "
      "CodigoEstab=1 Banco=1 AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=2 "
      "DataGerac=26/06/2025 DataPgto=27/06/2025 DataInicial=01/06/2025 DataFinal=30/06/2025 "
      "PastaArq={pasta} pImprimirRel=0 --no");
  const std::string correcaoDiretores = "run TnMoxDPCorrecaoPerAquisDir --db {db} pCodigoEmpresa=1";
  const std::string excluirContrato23 =
      "run TnMoxDPExcluirFunc --db {db} --selecao CodigoEmpresa=2 CodigoEmpresa=2 CodigoFuncContr=3 --yes";
  // The employer step of a company's period run again on its own screen:
  // its charges are apportioned from the company's truncated totals, which
  // a contract taken away changes.
  auto patronal = [](int empresa, const std::string& periodo) {
    const std::string e = std::to_string(empresa);
    return Tela("run TnMoxDPCalculoPatronaleSocial --db {db} --selecao CodigoEmpresa=" + e +
                " --selecao CodigoPerCalculo=" + periodo + " CodigoEmpresa=" + e + " Empresas=" + e +
                " --yes");
  };
  // The collective vacation of 20 days from 01/12/2025 (paid 28/11) of 1/2,
  // 1/4 and 1/6 (1/6 with its six twelfths, 15 days), and its file; the
  // monthly payroll of 11/2025 runs from 21/11 to 20/12 (paid 23/12) and
  // shows the collective's share (2,600.00, 1,012.00, 1,500.00), declared
  // by the apuração of 11/2025.
  const std::string coletivasDezembro =
      "run TnmoxDPCalcFerColet --db {db} DataInicialFerias=01/12/2025 DataPgto=28/11/2025 "
      "DataAviso=01/11/2025 DiasFerias=20 DiasAbono=0 DataRetornoFerias=21/12/2025 TpCalc=0 FormaGeracao=1 "
      "Empresas=1 'Funcs=2;4;6' --yes TipoColet=1";
  const TPassoCalculo arquivoColetivasDezembro =
      arquivoDasColetivas("12/2025", "27/11/2025", "28/11/2025", "01/11/2025", "30/11/2025");
  const TPassoCalculo novembro{1, "11/2025", "'Funcs=2;4;6'"};
  const TPassoCalculo apuracaoNovembro = apuracao("11/2025", 1, 1);
  const std::string excluirColetivasDezembro =
      "{recordsdesk} run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=52 "
      "pCompetencia=12/2025 pEmpresas=1 pIntegracaoContabil=0 --yes";
  const char* const recibo7 =
      "recibo de férias de 01/07/2025 (período aquisitivo de 01/03/2024) do contrato 7 da empresa 1";
  // December's apuração of company 2, and what its removal names of it.
  const TPassoCalculo apuracaoDezembro2 = Tela(
      "{recordsdesk} run TnDPGerarImpostoFederal --db {db} pCompet=12/2025 pIndApuracao=1 pCodigoEmpresa=2 "
      "--yes");
  auto excluirPeriodo2 = [](const char* tipo) {
    return Tela(std::string("{recordsdesk} run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} ") +
                "pCodigoTipoCalc=" + tipo + " pCompetencia=12/2025 pEmpresas=2 pIntegracaoContabil=0 --yes");
  };
  const std::vector<std::string> debitosDezembro = {
      "[Confirmação] Exclusão de Período de Cálculo - 12/2025", "12/2025: os débitos da DCTFWeb (",
      "12/2025: os débitos do FGTS Digital"};
  // 2/3 at 12,000.00 and a complement of its termination paid 10/12/2025
  // (60 overtime hours, so that it withholds IRRF), in the period of 12/2025.
  std::vector<std::string> complementoDezembro = rescisao;
  for (std::string& s : Complementar23("2025-12-10", 3600)) complementoDezembro.push_back(std::move(s));
  // 2/4's dismissal of 10/12/2025 moved to 12/01/2026 (paid 21/01) after its
  // termination was calculated.
  const std::vector<std::string> desligamento24Janeiro = {
      "UPDATE RESCISAO SET DATARESC = DATE '2026-01-12', DATAPGTORESC = DATE '2026-01-21', DATAAVISOPREVIO = "
      "DATE '2026-01-12' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4",
      "UPDATE FUNCAVISOPREVIO SET DATAAVPREVIO = DATE '2026-01-12', DATARESC = DATE '2026-01-12' WHERE "
      "CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4",
      "UPDATE FUNCCONTRATO SET DATADEM = DATE '2026-01-12' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4"};
  return {
      // Calculated events excluded: a whole period, one contract of it.
      {.Nome = "os eventos de um período inteiro excluídos",
       .Empresa = 1,
       .Primeira = {junho},
       .Segunda = {Tela(excluirEventos)},
       .Nomeia = {"resultado(s) de evento excluído(s)"},
       .Uma = {}},
      // June's events excluded after July's vacation (its averages read
      // June) and July: both are named stale, as a calculation names them,
      // and calculated again.
      {.Nome = "os eventos de junho excluídos depois das férias de julho",
       .Empresa = 1,
       .Primeira = {junho, {50, "07/2025", ""}, {1, "07/2025", ""}},
       .Segunda = {Tela(excluirEventos), {50, "07/2025", ""}, {1, "07/2025", ""}},
       .Nomeia = {"[Aviso] Resultados desatualizados: leram o que mudou depois de calculados",
                  "período 4 (férias de 07/2025), recibo de férias de 01/07/2025",
                  "período 5 (folha mensal de 07/2025), contrato 1:"},
       .Uma = {{50, "07/2025", ""}, {1, "07/2025", ""}}},
      {.Nome = "os eventos de um contrato excluídos depois do arquivo bancário",
       .Empresa = 1,
       .Primeira = {junho, arquivoJunho},
       .Segunda = {Tela(excluirEventos + " pCodigoFuncContr=4")},
       .Nomeia = {removido4},
       .Uma = {{1, "06/2025", "'Funcs=1;2;3;5;6;7'"}},
       .Intocados = {1, 5}},
      // A contract deleted after June's file: as a copy without it.
      {.Nome = "o contrato excluído depois do arquivo bancário",
       .Empresa = 1,
       .Primeira = {junho, arquivoJunho},
       .Segunda = {Tela(excluirContrato4)},
       .Nomeia = {"excluído com os seus dados", removido4},
       .Uma = {Tela(excluirContrato4), junho}},
      // The automated December run reverted after its apuração and its file.
      {.Nome = "dezembro revertido depois da apuração e do arquivo bancário",
       .Empresa = 1,
       .Novos = {{1, "12/2025"}},
       .Primeira = {dezembro, apuracaoDezembro, arquivoDezembro},
       .Segunda = {Tela(
           "{recordsdesk} run TnMoxDPCalculoAutomatizadoFolha --db {db} --selecao CodigoEmpresa=1 "
           "pCodigoConfig=1 pDataInicial=12/2025 --sem-executar --botao REVERTER --yes")},
       .Nomeia = {"Exclusão de Período de Cálculo - 12/2025", "12/2025: os débitos da DCTFWeb (1082",
                  "rode de novo a apuração dos impostos e contribuições de 12/2025",
                  "12/2025: os débitos do FGTS Digital", "total de R$ 22.523,43 paga",
                  "que o cálculo removeu: não o envie"},
       .Uma = {}},
      // A termination period deleted: its terminations' results go with it.
      {.Nome = "o período de rescisão excluído",
       .Empresa = 2,
       .Dados = Desligamento24(),
       .Novos = {{60, "12/2025"}},
       .Primeira = {{60, "12/2025", "Funcs=4"}},
       .Segunda = {Tela("run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=60 "
                        "pCompetencia=12/2025 pEmpresas=2 pIntegracaoContabil=0 --yes")},
       .Nomeia = {"[Confirmação] Exclusão de Período de Cálculo - 12/2025"},
       .Uma = {}},
      // A deletion refused (a later competence exists): nothing removed, and
      // the run ends as not done.
      {.Nome = "a exclusão do período recusada",
       .Empresa = 1,
       .Novos = {{1, "09/2025"}},
       .Primeira = {{1, "09/2025", ""}},
       .Segunda = {Tela(
           "run TnMoxDPExcluirPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=1 pCompetencia=09/2025 "
           "pEmpresas=1 pIntegracaoContabil=0 --yes",
           1)},
       .Nomeia =
           {"[Erro] Não Teve Exclusão de Período de Cálculo - 09/2025, pois há competência superior criada."},
       .Uma = {{1, "09/2025", ""}}},
      // A collective vacation deleted after its file.
      {.Nome = "as férias coletivas excluídas depois do arquivo bancário",
       .Empresa = 1,
       .Novos = {{52, "09/2025"}},
       .Primeira = {Tela(coletivas + "1"), arquivoColetivas},
       .Segunda = {Tela(coletivas + "4")},
       .Nomeia = {"total de R$ 4.379,19 paga o recibo de férias de 01/09/2025",
                  "que o cálculo removeu: não o envie"},
       .Uma = {}},
      // A termination period calculated without contracts removes only what
      // its own terminations wrote: 2/2's August termination stays as it is.
      {.Nome = "o desligamento movido e o período calculado sem contratos",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {{60, "08/2025", ""}, agosto},
       .Correcao = paraSetembro,
       .Segunda = {{60, "08/2025", ""}, agosto, {60, "09/2025", ""}},
       .Nomeia = {foraDoPeriodo},
       .Uma = {{60, "08/2025", ""}, agosto, {60, "09/2025", ""}},
       .Intocados = {2}},
      // Withdrawn and entered again in one edit: the old period, run with the
      // contract, removes what it recorded of it.
      {.Nome = "a rescisão retirada e lançada de novo em outro mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {rescisaoAgosto, agosto},
       .Correcao = lancadaDeNovo,
       .Segunda = {rescisaoAgosto, agosto, rescisaoSetembro},
       .Nomeia = {"a rescisão foi calculada neste período e o registro dela foi lançado de novo depois"},
       .Uma = {agosto, rescisaoSetembro}},
      // Moved, or withdrawn, while only another competence's period is
      // calculated: nothing of it stays in its old termination period, its
      // employer bases and charges and its vacation receipt's events.
      {.Nome = "o desligamento movido e calculado só no período novo",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = mesesDaRescisao,
       .Primeira = {rescisaoAgosto},
       .Correcao = paraSetembro,
       .Segunda = {rescisaoSetembro},
       .Uma = {rescisaoSetembro}},
      {.Nome = "a rescisão retirada e calculado só outro mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = {{1, "09/2025"}},
       .Primeira = {rescisaoAgosto},
       .Correcao = retirada,
       .Segunda = {setembro},
       .Nomeia = {"A rescisão do contrato 3 da empresa 2 não existe mais"},
       .Uma = {setembro}},
      {.Nome = "a rescisão retirada depois da folha do mês",
       .Empresa = 2,
       .Dados = rescisao,
       .Novos = {{1, "08/2025"}, {1, "09/2025"}},
       .Primeira = {rescisaoAgosto, agosto},
       .Correcao = retirada,
       .Segunda = {setembro, agosto},
       .Nomeia = {"A rescisão do contrato 3 da empresa 2 não existe mais",
                  "O período 13 (folha mensal de 08/2025) foi calculado com ela"},
       .Uma = {agosto, setembro}},
      // The directors' acquisition periods corrected: 1/7's calculated
      // receipt goes by the road (its rows in every month), July, which
      // shows its share, and the bank file paying it are named; the list's
      // road (July with the contract) ends as a copy where the receipt was
      // never calculated. 1/1's receipt and months stay as they were.
      {.Nome = "o recibo de um diretor excluído pela correção dos períodos aquisitivos",
       .Empresa = 1,
       .Primeira = {junho, feriasJulho, julho, arquivoFeriasJulho},
       .Correcao = diretor7,
       .Segunda = {Tela(correcaoDiretores)},
       .Nomeia = {std::string("O ") + recibo7 + " foi excluído com os seus resultados",
                  "Corrigido com sucesso. Excluído 2 registro(s) do Período Aquisitivo",
                  "o período 5 (folha mensal de 07/2025) mostra a parte dele; calcule-o de novo com o contrato 7",
                  std::string("total de R$ 9.579,60 paga o ") + recibo7 + ", que o cálculo removeu: não o envie"},
       .Uma = {Tela(correcaoDiretores), feriasJulho, julho},
       .UmaAntes = {junho},
       .Intocados = {1, 2}},
      // The collective's period deleted: its receipts' rows go (the
      // receipts stay, uncalculated), the payroll of shifted dates that
      // shows their share (of 11/2025, the receipts' month 12/2025) is
      // named, with the file paying them and November's debits; November
      // calculated again, as a copy whose collective period was deleted
      // before it. The other contracts' rows stay as they were.
      {.Nome = "o período das férias coletivas excluído, a folha de datas deslocadas mostrando a parte delas",
       .Empresa = 1,
       .Novos = {{52, "12/2025"}, {1, "11/2025"}},
       .Primeira = {junho, Tela(coletivasDezembro), novembro, arquivoColetivasDezembro, apuracaoNovembro},
       .Segunda = {Tela(excluirColetivasDezembro), novembro},
       .Nomeia = {"O recibo de férias de 01/12/2025 (período aquisitivo de 15/06/2024) do contrato 2 da empresa 1 "
                  "foi removido: o período 14 (folha mensal de 11/2025) mostra a parte dele",
                  "O recibo de férias de 01/12/2025 (período aquisitivo de 16/06/2025) do contrato 6 da empresa 1 "
                  "foi removido: o período 14 (folha mensal de 11/2025) mostra a parte dele",
                  "total de R$ 4.379,19 paga o recibo de férias de 01/12/2025",
                  "11/2025: os débitos da DCTFWeb", "11/2025: os débitos do FGTS Digital",
                  "11/2025: os débitos do IRRF (561; R$ 26,20)"},
       .Uma = {junho, Tela(coletivasDezembro), Tela(excluirColetivasDezembro), novembro},
       .Valores = {{"SELECT COUNT(*) FROM IRRFFOLHA WHERE CODIGOEMPRESA = 1 AND DATAINICIALFERIAS = DATE "
                    "'2025-12-01'",
                    0},
                   {"SELECT COUNT(*) FROM FERIASEVENTO WHERE CODIGOEMPRESA = 1 AND DATAINICIALFERIAS = DATE "
                    "'2025-12-01'",
                    0},
                   {"SELECT COUNT(*) FROM HISTCALCULOMENSAL WHERE CODIGOEMPRESA = 1 AND DATAINICIALFERIAS = DATE "
                    "'2025-12-01'",
                    0}},
       .Intocados = {1, 3, 5},
       .DadosDosPeriodos = {"UPDATE PERIODOCALCULO SET DATAINICIALFOLHA = DATE '2025-11-21', DATAFINALFOLHA = "
                            "DATE '2025-12-20', DATAPGTO = DATE '2025-12-23' WHERE CODIGOEMPRESA = 1 AND "
                            "CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-11-01'"}},
      // A contract deleted after its termination, its complement (paid
      // 10/09) and the apurações of August and September: every row of its
      // sources goes (its IRRF, bases and charges of both months), the
      // debits made of them are named, and 2/2's termination and the other
      // contracts' months stay as they were.
      {.Nome = "o contrato excluído com a rescisão complementar depois das apurações",
       .Empresa = 2,
       .Dados = complementar,
       .Novos = {{1, "08/2025"}, {61, "09/2025"}},
       .Primeira = {{60, "08/2025", ""}, {1, "08/2025", ""}, {61, "09/2025", ""}, apuracao("08/2025", 2, 1),
                    apuracao("09/2025", 2, 1)},
       .Segunda = {Tela("{recordsdesk} " + excluirContrato23), patronal(2, "{periodo:1:08/2025}")},
       .Nomeia = {"Contrato 3 da empresa 2 excluído com os seus dados",
                  "08/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1181, 1184, 1200 e 1646; 8 débito(s)",
                  "09/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1181, 1184, 1200 e 1646; 8 débito(s)",
                  "09/2025: os débitos do FGTS Digital"},
       .Uma = {Tela(excluirContrato23), {60, "08/2025", ""}, {1, "08/2025", ""}},
       .Intocados = {1, 2, 4},
       // The complement's 245,45 withheld no IRRF: September's 561 is not its.
       .NaoNomeia = {"09/2025: os débitos do IRRF"}},
      // A contract deleted after both instalments of its 13th and their
      // apuração: the 13th's periods lose its rows and their debits are
      // named; the other contracts' 13th stays as it was.
      {.Nome = "o contrato excluído depois das duas parcelas do 13º e da apuração",
       .Empresa = 1,
       .Primeira = {{20, "11/2025", ""}, {21, "12/2025", ""}, apuracao("12/2025", 1, 2)},
       .Segunda = {Tela("{recordsdesk} " + excluirContrato4), patronal(1, "7")},
       .Nomeia = {"Contrato 4 da empresa 1 excluído com os seus dados",
                  "12/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646; 8 débito(s)",
                  "(TnDPGerarImpostoFederal pCompet=12/2025 pIndApuracao=2)", "12/2025: os débitos do FGTS Digital"},
       .Uma = {Tela(excluirContrato4), {20, "11/2025", ""}, {21, "12/2025", ""}},
       .Intocados = {1, 2}},
      // A complement withdrawn while its termination stands.
      {.Nome = "a rescisão complementar retirada",
       .Empresa = 2,
       .Dados = complementar,
       .Novos = {{1, "08/2025"}, {61, "09/2025"}},
       .Primeira = {rescisaoAgosto, agosto, {61, "09/2025", ""}},
       .Correcao =
           {"DELETE FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2",
            "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2"},
       .Segunda = {agosto},
       .Nomeia = {"A rescisão complementar 2 do contrato 3 da empresa 2 não existe mais"},
       .Uma = {rescisaoAgosto, agosto}},
      // The first of two complements of one month withdrawn: the period's
      // run takes its rows away (its events, IRRF, bases and charges), and the
      // list names the second for what it read of it. The second then pays
      // its 120 hours alone: 9,818.18; INSS of August 951.63 less the
      // termination's 649.60, 302.03; October's IRRF on 9,818.18 - 607.20
      // (larger than 302.03) = 9,210.98, 1,624.29; net 9,818.18 - 302.03 -
      // 1,624.29 = 7,891.86.
      {.Nome = "a primeira de duas rescisões complementares do mês retirada",
       .Empresa = 2,
       .Dados = DuasComplementares23NoMes(),
       .Novos = {{61, "10/2025"}},
       .Primeira = {rescisaoAgosto, {61, "10/2025", ""}},
       .Correcao =
           {"DELETE FROM RESCISAOMOVIM WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2",
            "DELETE FROM RESCISAO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2"},
       .Segunda = {Tela("run TnMoxDPResultadosDesatualizados --db {db} pCodigoEmpresa=2"), {61, "10/2025", ""}},
       .Nomeia = {"rescisão complementar 2 do contrato 3: a rescisão não existe mais | rescisão complementar 3 do "
                  "contrato 3: leu a rescisão complementar 2 do contrato 3",
                  "A rescisão complementar 2 do contrato 3 da empresa 2 não existe mais"},
       .Uma = {rescisaoAgosto, {61, "10/2025", ""}},
       .Valores = {{"SELECT COUNT(*) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 2",
                    0},
                   {"SELECT COUNT(*) FROM IRRFFOLHA WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 2",
                    0},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 20",
                    9818.18},
                   {"SELECT SUM(V.VALOREVENTO) FROM RESCISAOEVENTO V JOIN EVENTO E ON E.CODIGOEVENTO = "
                    "V.CODIGOEVENTO WHERE V.CODIGOEMPRESA = 2 AND V.CODIGOFUNCCONTR = 3 AND V.COMPLEMENTAR = 3 "
                    "AND E.CODIGOESTRUT IN ('98.02.01', '98.02.03', '98.02.04')",
                    302.03},
                   {"SELECT SUM(VALORIRRF) FROM IRRFFOLHA WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 AND "
                    "COMPLEMENTAR = 3",
                    1624.29},
                   {"SELECT SUM(VALOREVENTO) FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 3 "
                    "AND COMPLEMENTAR = 3 AND CODIGOEVENTO = 5020",
                    7891.86}}},
      // A complement's period deleted after its apuração: its events, IRRF,
      // employer bases and charges go, and the debits made of them are named.
      {.Nome = "o período da rescisão complementar excluído depois da apuração",
       .Empresa = 2,
       .Dados = complementoDezembro,
       .Novos = {{61, "12/2025"}},
       .Primeira = {rescisaoAgosto, {61, "12/2025", ""}, apuracaoDezembro2},
       .Segunda = {excluirPeriodo2("61")},
       .Nomeia = debitosDezembro,
       .Uma = {rescisaoAgosto}},
      // A termination period deleted after its termination moved to another
      // month: found by the dismissal it was calculated with, everything it
      // wrote goes, and the debits made of it are named.
      {.Nome = "o período de rescisão excluído depois de o desligamento mudar de mês",
       .Empresa = 2,
       .Dados = Desligamento24(),
       .Novos = {{60, "12/2025"}},
       .Primeira = {{60, "12/2025", "Funcs=4"}, apuracaoDezembro2},
       .Correcao = desligamento24Janeiro,
       .Segunda = {excluirPeriodo2("60")},
       .Nomeia = debitosDezembro,
       .Uma = {}},
      // A contract deleted after June's and the 13th's apurações: the
      // removal runs the employer step of each competence of its results,
      // and the apurações it names give one pass's debits: June's bases
      // without 1/7, 24,678.00, SENAC 1 % 246.78 (not the 246.77 its
      // earlier share left); the 13th's 10,500.00, RAT 1 % x FAP 1.0000
      // 105.00.
      {.Nome = "o contrato excluído depois das apurações: o cálculo patronal refeito",
       .Empresa = 1,
       .Primeira = {junho, primeira13, decimo13, Apuracao("06/2025"), Apuracao("12/2025", 2)},
       .Segunda = {Tela(excluirContrato7), Apuracao("06/2025"), Apuracao("12/2025", 2)},
       .Nomeia =
           {"[Informação] Cálculo patronal eSocial refeito com os resultados que restaram",
            "Empresa 1, competência 06/2025: as bases e os encargos patronais de todos os contratos foram "
            "gravados de novo",
            "Empresa 1, competência 12/2025: as bases",
            "06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646",
            "12/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646"},
       .Uma = {Tela(excluirContrato7), junho, primeira13, decimo13, Apuracao("06/2025"),
               Apuracao("12/2025", 2)},
       .Valores =
           {{"SELECT VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1191 AND "
             "DATALCTOCTR = DATE '2025-06-01' AND FORMAPAGAMENTO = 1",
             246.78},
            {"SELECT VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1646 AND "
             "DATALCTOCTR = DATE '2025-12-01' AND FORMAPAGAMENTO = 4",
             105.00}},
       .Depois = {Contabilizacao(2)}},
      // A contract that withholds no IRRF deleted after June's and July's
      // apurações: June's DCTFWeb debits are named, no IRRF debit (July's
      // 561, June's payroll paid 04/07, holds nothing of 1/4), and July's
      // debits, not run again, are one pass's.
      {.Nome = "o contrato sem IRRF excluído depois das apurações",
       .Empresa = 1,
       .Primeira = {junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .Segunda = {Tela("{recordsdesk} " + excluirContrato4), Apuracao("06/2025")},
       .Nomeia = {"06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646"},
       .Uma = {Tela(excluirContrato4), junho, Apuracao("06/2025"), Apuracao("07/2025")},
       .NaoNomeia = {"os débitos do IRRF"},
       .Depois = {Contabilizacao(2)}},
      // Every June event of 1/7 excluded after June's apuração: the
      // employer step of what is left, the others' tax rows with it, as
      // June calculated without 1/7 (1/5's RAT 1 % of 9,500.00, 95.00).
      {.Nome = "os eventos de junho de um contrato excluídos depois da apuração",
       .Empresa = 1,
       .Primeira = {junho, Apuracao("06/2025")},
       .Segunda = {Tela("{recordsdesk} " + excluirEventos + " pCodigoFuncContr=7"), Apuracao("06/2025")},
       .Nomeia = {"06/2025: os débitos da DCTFWeb (1082, 1138, 1170, 1176, 1191, 1196, 1200 e 1646"},
       .Uma = {{1, "06/2025", "'Funcs=1;2;3;4;5;6'"}, Apuracao("06/2025")},
       .Valores =
           {{"SELECT INSSPARTESAT FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND "
             "CODIGOFUNCCONTR = 5",
             95.00}},
       .Depois = {Contabilizacao(2)}},
      // The guide's example, events 1 to 10 of June excluded after its
      // apuração: the bases left, 454.55, give the employer INSS 20 %,
      // 90.91, and the RAT 1 %, 4.5455 truncated to 4.54; the accounting
      // books those (not the 5,598.51 and 279.92 of the tax rows before).
      // No calculation gives that month: the one pass is the same exclusion
      // on a copy that never declared June before.
      {.Nome = "os eventos 1 a 10 de junho excluídos depois da apuração",
       .Empresa = 1,
       .Primeira = {junho, Apuracao("06/2025")},
       .Segunda = {Tela(excluirEventos1a10), Apuracao("06/2025")},
       .Uma = {junho, Tela(excluirEventos1a10), Apuracao("06/2025")},
       .Valores =
           {{"SELECT VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1138 AND "
             "DATALCTOCTR = DATE '2025-06-01'",
             90.91},
            {"SELECT VALORDEBITO FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1646 AND "
             "DATALCTOCTR = DATE '2025-06-01'",
             4.54},
            {"SELECT SUM(INSSPARTEEMP) FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",
             90.91},
            {"SELECT SUM(INSSPARTESAT) FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2",
             4.54}},
       .Depois = {Contabilizacao(2)}},
      // 1/6, registering 1/1, calculated its 13th alone before 1/1's (187.23 +
      // 789.60 = 976.83 for the ceiling's 951.63), so December paid 25.20
      // back on 1/6 (962), declared by the annual apuração; then every event
      // of 1/6's December excluded: the exclusion names the annual DCTFWeb
      // debits made of the revision, though December keeps no charge of that
      // apuração. The list then calculates 1/6's 13th on the sum, 951.63 -
      // 789.60 = 162.03: the annual 1082 of one pass without 1/6's December,
      // 951.63.
      {.Nome = "a folha de dezembro de 1/6, com a revisão do 13º, excluída depois da apuração anual",
       .Empresa = 1,
       .Dados = UmaPessoaEmDoisContratos(TRegistroDosContratos::OutroContrato, "7000", "4000"),
       .Novos = {{1, "12/2025"}},
       .Primeira = {{20, "11/2025", "'Funcs=1;6'"},
                    {21, "12/2025", "Funcs=6"},
                    {21, "12/2025", "Funcs=1"},
                    {1, "12/2025", "'Funcs=1;6'"},
                    Apuracao("12/2025", 2)},
       .Segunda = {Tela("{recordsdesk} run TnMoxDPExcluirEventos --db {db} --selecao CodigoEmpresa=1 "
                        "pCodigoEmpresa=1 pCodigoFuncContr=6 pCodigoPerCalculo={periodo:1:12/2025} "
                        "pCodigoEvento=1..9999 --yes")},
       .Nomeia = {"12/2025: os débitos da DCTFWeb (", "pIndApuracao=2)"},
       .Uma = {{20, "11/2025", "'Funcs=1;6'"}, {21, "12/2025", "'Funcs=1;6'"}, {1, "12/2025", "Funcs=1"}},
       .Valores = {{ValorDoTipo("CALCULOEVENTO", 6, 962, 1), 0},
                   {ValorDoTipo("CALCULOEVENTO", 6, 802, 21), 162.03},
                   {"SELECT SUM(VALORDEBITO) FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1082 "
                    "AND FORMAPAGAMENTO = 4",
                    951.63}},
       .Depois = {Apuracao("12/2025", 2)}},
  };
}

}  // namespace teste_demo

// clang-format off
/* One table of roads: for each row, copy B takes the data, the correction  */
/* and one pass; copy A the first pass, the correction and the road; their  */
/* result tables must be the same, the road must say what the row names,   */
/* and the contracts it keeps must keep their rows. With LISTA, the stale  */
/* results listed after the correction are what differs from one pass.    */
#define CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(TABELA, LISTA)                                                     \
    using teste_demo::TPassoCalculo;                                                                            \
    /* A new demo database in the fixture's place. */                                                           \
    int copia = 0, pastas = 0, ctbs = 0;                                                                        \
    auto novoBanco = [&] {                                                                                      \
      ++ctbs; /* the copy's accounting folder */                                                                \
      if (Tipo() == pl::TTipoCon::FireBird) {                                                                   \
        cfg_.Banco = (pasta_ / ("passagem-" + std::to_string(++copia) + ".fdb")).string();                      \
        const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);                 \
        ASSERT_EQ(demo.codigo, 0) << demo.saida;                                                                \
      } else {                                                                                                  \
        CriarDemoServidor();                                                                                    \
      }                                                                                                         \
    };                                                                                                          \
    auto preparar = [&](const teste_demo::TCasoUmaPassagem& k) {                                                \
      Ler([&] { teste_demo::AplicarSql(k.Dados); });                                                            \
      for (const auto& [tipo, competencia] : k.Novos) {                                                         \
        const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() + \
                                           " pCodigoTipoCalc=" + std::to_string(tipo) + " pCompetencia=" +      \
                                           competencia + " pEmpresas=" + std::to_string(k.Empresa) +            \
                                           teste_demo::PagamentoDoPeriodo(tipo, competencia));                  \
        ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
      }                                                                                                         \
      Ler([&] { teste_demo::AplicarSql(k.DadosDosPeriodos); });                                                 \
    };                                                                                                          \
    /* A screen's command line with its places filled. */                                                      \
    auto comando = [&](const teste_demo::TCasoUmaPassagem& k, std::string t) {                                  \
      auto trocar = [&](const std::string& de, const std::string& por) {                                        \
        for (std::size_t i = 0; (i = t.find(de, i)) != std::string::npos; i += por.size()) t.replace(i, de.size(), por); \
      };                                                                                                        \
      trocar("{db}", Especificacao());                                                                          \
      trocar("{recordsdesk}", "--plugin " + pl::JuntoAoPrograma(RECORDSDESK_PLUGIN));                           \
      trocar("{ctb}", (pasta_ / ("ctb-" + std::to_string(ctbs))).string());                                     \
      if (t.find("{pasta}") != std::string::npos) {                                                             \
        const std::filesystem::path pasta = pasta_ / ("arquivos-" + std::to_string(++pastas));                  \
        std::filesystem::create_directories(pasta);                                                             \
        trocar("{pasta}", pasta.string());                                                                      \
      }                                                                                                         \
      for (std::size_t i = 0; (i = t.find("{periodo:")) != std::string::npos;) {                                    \
        const std::size_t f = t.find('}', i);                                                                   \
        const std::string chave = t.substr(i + 9, f - i - 9);                                                   \
        int periodo = 0;                                                                                        \
        Ler([&] {                                                                                               \
          periodo = teste_demo::PeriodoDoTipo(k.Empresa, std::stoi(chave.substr(0, chave.find(':'))),          \
                                              chave.substr(chave.find(':') + 1));                               \
        });                                                                                                     \
        t.replace(i, f - i + 1, std::to_string(periodo));                                                      \
      }                                                                                                         \
      return t;                                                                                                 \
    };                                                                                                          \
    std::string ultima; /* the last step's output */                                                            \
    auto calcular = [&](const teste_demo::TCasoUmaPassagem& k, const std::vector<TPassoCalculo>& passos) {      \
      std::string saida;                                                                                        \
      for (const TPassoCalculo& p : passos) {                                                                   \
        if (p.Tipo == 0) {                                                                                      \
          const std::string linha = comando(k, p.Itens);                                                        \
          const teste_demo::TSaida s = Rodar(linha);                                                            \
          EXPECT_EQ(s.Codigo, p.Codigo) << linha << "\n" << s.Out << s.Err;                                     \
          saida += s.Out + s.Err;                                                                               \
          ultima = s.Out + s.Err;                                                                               \
          continue;                                                                                             \
        }                                                                                                       \
        int periodo = 0;                                                                                        \
        Ler([&] { periodo = teste_demo::PeriodoDoTipo(k.Empresa, p.Tipo, p.Competencia); });                    \
        EXPECT_GT(periodo, 0) << p.Tipo << " " << p.Competencia;                                                \
        teste_demo::TSaida s;                                                                                   \
        if (p.Parada != nullptr) {                                                                              \
          teste_demo::TProcessoFolha parada(pasta_, "parada", ambiente_, "run TnmoxDPCalculo --db " +           \
              Especificacao() + " --selecao CodigoEmpresa=" + std::to_string(k.Empresa) +                       \
              " --selecao CodigoPerCalculo=" + std::to_string(periodo) + " --yes " + p.Itens, p.Parada);        \
          EXPECT_TRUE(parada.Chegou()) << p.Parada;                                                             \
          parada.Sinal(SIGINT);                                                                                 \
          EXPECT_TRUE(parada.Escreveu("interrompendo ("));                                                      \
          s = parada.Terminar();                                                                                \
        } else {                                                                                                \
          s = Calcular(k.Empresa, periodo, p.Itens);                                                            \
        }                                                                                                       \
        EXPECT_EQ(s.Codigo, p.Codigo) << "período " << periodo << "\n" << s.Out << s.Err;                       \
        saida += s.Out;                                                                                         \
        ultima = s.Out;                                                                                         \
      }                                                                                                         \
      return saida;                                                                                             \
    };                                                                                                          \
    /* What hands the results out (the row's Depois), run on the copy: its */                                   \
    /* debits, and its accounting file read back and against the debits. */                                   \
    auto entregar = [&](const teste_demo::TCasoUmaPassagem& k, std::multiset<std::string>& debitos,             \
                        std::multiset<std::string>& contabil) {                                                 \
      if (k.Depois.empty()) return;                                                                             \
      const std::filesystem::path ctb = pasta_ / ("ctb-" + std::to_string(ctbs));                               \
      std::filesystem::create_directories(ctb);                                                                 \
      calcular(k, k.Depois);                                                                                    \
      std::vector<teste_demo::TLancamentoContabil> lancamentos;                                                 \
      contabil = teste_demo::LancamentosDaPasta(ctb, &lancamentos);                                             \
      Ler([&] {                                                                                                 \
        debitos = teste_demo::DebitosDaEmpresa(k.Empresa);                                                      \
        teste_demo::ConferirContabilComApuracao(lancamentos);                                                   \
      });                                                                                                       \
      EXPECT_FALSE(debitos.empty());                                                                            \
      for (const TPassoCalculo& p : k.Depois) {                                                                 \
        if (p.Itens.find("TnmoxDPContabilizacao") != std::string::npos) {                                       \
          EXPECT_FALSE(contabil.empty());                                                                       \
        }                                                                                                       \
      }                                                                                                         \
    };                                                                                                          \
    for (const teste_demo::TCasoUmaPassagem& k : TABELA) {                                                      \
      SCOPED_TRACE(k.Nome);                                                                                     \
      novoBanco();                                                                                              \
      preparar(k);                                                                                              \
      calcular(k, k.UmaAntes);                                                                                  \
      Ler([&] { teste_demo::AplicarSql(k.Correcao); });                                                         \
      calcular(k, k.Uma);                                                                                       \
      std::multiset<std::string> uma;                                                                           \
      std::map<std::string, std::multiset<std::string>> porFonte;                                               \
      Ler([&] {                                                                                                 \
        uma = teste_demo::FotografiaDaEmpresa(k.Empresa);                                                       \
        porFonte = teste_demo::LinhasPorFonte(k.Empresa);                                                       \
      });                                                                                                       \
      /* What one pass hands out. */                                                                            \
      std::multiset<std::string> debitosUma, contabilUma;                                                       \
      entregar(k, debitosUma, contabilUma);                                                                     \
      novoBanco();                                                                                              \
      preparar(k);                                                                                              \
      calcular(k, k.Primeira);                                                                                  \
      Ler([&] { teste_demo::AplicarSql(k.Legado); });                                                           \
      Ler([&] { teste_demo::AplicarSql(k.Correcao); });                                                         \
      std::multiset<std::string> antes;                                                                         \
      Ler([&] { antes = teste_demo::FotografiaDaEmpresa(k.Empresa); });                                         \
      /* What the list names now is what differs from one pass. */                                              \
      std::set<std::string> nomeadas, diferentes;                                                               \
      std::string lista;                                                                                        \
      Ler([&] {                                                                                                 \
        nomeadas = teste_demo::FontesDesatualizadas(k.Empresa, &lista);                                         \
        diferentes = teste_demo::FontesDiferentes(teste_demo::LinhasPorFonte(k.Empresa), porFonte,              \
                                                  teste_demo::DeixadosDeFora(k.Empresa));                       \
      });                                                                                                       \
      if (LISTA) {                                                                                              \
        EXPECT_EQ(nomeadas, diferentes) << "a lista nomeia:\n"                                                  \
                                        << teste_demo::Juntar(nomeadas) << "diferem de uma passagem:\n"         \
                                        << teste_demo::Juntar(diferentes) << lista;                             \
      }                                                                                                         \
      std::string road = calcular(k, k.Segunda);                                                                \
      for (const std::string& texto : k.Nomeia)                                                                 \
        EXPECT_NE(road.find(texto), std::string::npos) << texto << "\n" << road;                                \
      for (const std::string& texto : k.NomeiaNoUltimo)                                                         \
        EXPECT_NE(ultima.find(texto), std::string::npos) << texto << "\n" << ultima;                            \
      for (const std::string& texto : k.NaoNomeia)                                                              \
        EXPECT_EQ(road.find(texto), std::string::npos) << texto << "\n" << road;                                \
      /* A road after no correction changes nothing and names nothing. */                                       \
      if (LISTA && k.Correcao.empty()) {                                                                        \
        EXPECT_EQ(road.find("Resultados desatualizados"), std::string::npos) << road;                           \
      }                                                                                                         \
      /* Then what the list names, in its order, until nothing is stale. */                                     \
      for (int passo = 0; passo < 12; ++passo) {                                                                \
        std::vector<TnResultadoDesatualizado> d;                                                                \
        Ler([&] { d = ResultadosDesatualizados(k.Empresa); });                                                  \
        if (d.empty()) break;                                                                                   \
        std::string funcs;                                                                                      \
        for (const TnResultadoDesatualizado& x : d)                                                             \
          if (x.Resultado.Periodo == d.front().Resultado.Periodo)                                               \
            funcs += (funcs.empty() ? "" : ";") + std::to_string(x.Resultado.Contrato);                         \
          else                                                                                                  \
            break;                                                                                              \
        const teste_demo::TSaida s = Calcular(k.Empresa, d.front().Resultado.Periodo, "'Funcs=" + funcs + "'"); \
        EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                               \
        road += s.Out;                                                                                          \
      }                                                                                                         \
      std::multiset<std::string> duas;                                                                          \
      Ler([&] {                                                                                                 \
        duas = teste_demo::FotografiaDaEmpresa(k.Empresa);                                                      \
        lista.clear();                                                                                          \
        EXPECT_TRUE(teste_demo::FontesDesatualizadas(k.Empresa, &lista).empty()) << lista;                      \
      });                                                                                                       \
      EXPECT_TRUE(duas == uma) << teste_demo::DiferencaFotografias(uma, duas) << road;                          \
      /* What the road hands out is what one pass hands out. */                                                 \
      if (!k.Depois.empty()) {                                                                                  \
        std::multiset<std::string> debitos, contabil;                                                           \
        entregar(k, debitos, contabil);                                                                         \
        EXPECT_TRUE(debitos == debitosUma) << teste_demo::DiferencaFotografias(debitosUma, debitos) << road;    \
        EXPECT_TRUE(contabil == contabilUma) << teste_demo::DiferencaFotografias(contabilUma, contabil);        \
      }                                                                                                         \
      for (int contrato : k.Intocados) {                                                                        \
        const auto a = teste_demo::SoDoContrato(antes, contrato), b = teste_demo::SoDoContrato(duas, contrato); \
        EXPECT_FALSE(a.empty()) << "contrato " << contrato;                                                     \
        EXPECT_TRUE(a == b) << "contrato " << contrato << "\n" << teste_demo::DiferencaFotografias(a, b);       \
      }                                                                                                         \
      Ler([&] {                                                                                                 \
        for (const auto& [sql, valor] : k.Valores)                                                              \
          EXPECT_NEAR(pl::ExecutarSQL(sql)->Fields(0)->AsFloat(), valor, 0.005) << sql;                         \
      });                                                                                                       \
      /* A termination's rows carry its own number (0), by which its removal finds them. */                     \
      Ler([&] {                                                                                                 \
        auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM IRRFFOLHA WHERE (ORIGEMIRRF = 8 AND COMPLEMENTAR <> 0) OR "\
                                  "(ORIGEMIRRF = 9 AND COMPLEMENTAR = 0)");                                     \
        EXPECT_EQ(ds->Fields(0)->AsInteger(), 0);                                                               \
      });                                                                                                       \
    }

#define CASOS_FOLHA_DEMO_UMA_PASSAGEM(Fixture)                                                                  \
  TEST_F(Fixture, ACorrectionsSecondPassLeavesWhatOnePassOnTheCorrectedDataLeaves) {                            \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::TodosOsCasosUmaPassagem(), true)                           \
  }                                                                                                             \
                                                                                                                \
  /* A person's two contracts in every order, by each registration: the    */                                  \
  /* road the list gives (its naming is the rows above's) ends as one pass. */                                  \
  TEST_F(Fixture, APersonsTwoContractsReceiptsInEveryOrderEndAsOnePass) {                                      \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(0), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTwoContracts13thInEveryOrderEndsAsOnePass) {                                         \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(1), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTwoTerminationsPaidTogetherInEveryOrderEndAsOnePass) {                               \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(2), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTwoContractsMonthsEndAsOnePass) {                                                    \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(3), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTerminationAndTheOtherContractsMonthInEitherOrderEndAsOnePass) {                      \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(4), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTerminationAndTheOthersThirteenthCorrectedEndAsOnePass) {                           \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(5), false)                   \
  }                                                                                                             \
  TEST_F(Fixture, APersonsTerminationAndTheOthersDecemberPaidInItsMonthEndAsOnePass) {                        \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaPessoaEmDoisContratos(6), false)                  \
  }                                                                                                           \
                                                                                                                \
  /* An official table's row or the company's rate corrected: what used it. */                                \
  TEST_F(Fixture, AnOfficialTablesRowOrTheCompanysRateCorrectedNamesWhatUsedIt) {                              \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDasTabelasLidas(), true)                             \
  }                                                                                                             \
  /* An event's registry or rules corrected: what ran it or left it out.   */                                  \
  TEST_F(Fixture, AnEventsRegistryOrRulesCorrectedNamesWhatLookedTheEventUp) {                                  \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDoCadastroDosEventos(), true)                        \
  }                                                                                                             \
  /* The contract's own records the calculation pays, entered back-dated. */                                  \
  TEST_F(Fixture, AContractsRecordThePayrollPaysEnteredBackDatedIsNamedAndFollowedEndsAsOnePass) {              \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDosCadastrosDoContrato(), true)                      \
  }                                                                                                             \
  TEST_F(Fixture, AHealthPlanOrTransportVoucherEnteredBackDatedNamesTheMonthsItDiscountsFromAsOnePass) {       \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDoPlanoSaudeEDoValeTransporte(), true)              \
  }                                                                                                             \
  TEST_F(Fixture, AnAcquisitionPeriodCorrectedBackDatedNamesWhatTakesItAndFollowedEndsAsOnePass) {            \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDosPeriodosAquisitivos(), true)                      \
  }                                                                                                             \
  TEST_F(Fixture, ATerminationsRuleTableCorrectedNamesItAndFollowedEndsAsOnePass) {                           \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDasTabelasDeRegrasDaRescisao(), true)                \
  }                                                                                                             \
  TEST_F(Fixture, AMotivesKindCorrectedNamesTheResultsOfItsRowsAndFollowedEndsAsOnePass) {                   \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDosMotivosDeAlteracao(), true)                       \
  }                                                                                                             \
  TEST_F(Fixture, ACompanysRuleTableReadByACodeCorrectedNamesTheMonthAndFollowedEndsAsOnePass) {             \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDasRegrasDaEmpresaPorCodigo(), true)                 \
  }                                                                                                             \
  TEST_F(Fixture, ADependantsPeriodOutsideTheIRRFEnteredLateNamesTheMonthsItHolds) {                           \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDosPeriodosDosDependentes(), true)                   \
  }                                                                                                             \
  /* The company's rows read by the contract's keys, corrected back-dated. */                                 \
  TEST_F(Fixture, ACompanysRowReadByTheContractsKeyCorrectedNamesWhatReadItAndFollowedEndsAsOnePass) {          \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDasTabelasDaEmpresaPelaChave(), true)                 \
  }                                                                                                             \
  /* The company's options and its establishments' rows, corrected. */                                      \
  TEST_F(Fixture, TheCompanysOptionsOrItsEstablishmentsRowsCorrectedNameWhatReadThemAndFollowedEndAsOnePass) {  \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDaEmpresaEDosEstabelecimentos(), true)                \
  }                                                                                                             \
                                                                                                                \
  /* The employer charges' cents whichever contracts the road calculates. */                                    \
  TEST_F(Fixture, TheEmployerChargesCentsOfTheContractsARoadLeavesAreOnePasses) {                                \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDosCentavosDosEncargos(), false)                      \
  }                                                                                                             \
                                                                                                                \
  /* What a result read as absent, calculated after it: the road names it. */                                  \
  TEST_F(Fixture, AMonthCalculatedAfterWhatReadItsAbsenceIsNamedAndFollowedEndsAsOnePass) {                      \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDoQueNaoExistia(), false)                             \
  }                                                                                                             \
                                                                                                                \
  /* A month that a dismissal moved back now leaves a contract out of. */                                        \
  TEST_F(Fixture, AMonthADismissalMovedBackLeavesAContractOutOfIsNamedAndFollowedEndsAsOnePass) {               \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosDoQueODesligamentoDeixaDeFora(), false)               \
  }                                                                                                             \
                                                                                                                \
  /* The screens that remove results without calculating take the same road. */                                 \
  TEST_F(Fixture, ARemovalLeavesWhatOnePassWithoutTheRemovedResultsLeaves) {                                    \
    CASOS_FOLHA_DEMO_UMA_PASSAGEM_TABELA(teste_demo::CasosRemocaoUmaPassagem(), false)                          \
  }                                                                                                             \
                                                                                                                \
  /* The screen of the stale results: none after June's payroll; 1/7's June                                     \
     overtime cut from 12 h to 10 h names June's result of the contract with                                    \
     the command that calculates it again, and the list is empty once it ran. */                                \
  TEST_F(Fixture, TheStaleResultsScreenListsACompanysStaleResultsWithTheirRoad) {                               \
    auto tela = [&](const std::string& empresas) {                                                              \
      return Rodar("run TnMoxDPResultadosDesatualizados --db " + Especificacao() + " \"pCodigoEmpresa=" +       \
                   empresas + "\"");                                                                            \
    };                                                                                                          \
    const std::string nenhum = "[Informação] Empresa ";                                                         \
    teste_demo::TSaida s = Calcular(1, 2);                                                                      \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    s = tela("1");                                                                                              \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    EXPECT_NE(s.Out.find(nenhum + "1: nenhum"), std::string::npos) << s.Out;                                    \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql({"UPDATE EVENTOVARIAVEL SET REFEREVENTO = 600 WHERE CODIGOEMPRESA = 1 AND "        \
                              "CODIGOFUNCCONTR = 7 AND CODIGOPERCALCULO = 2 AND REFEREVENTO = 720"});           \
    });                                                                                                         \
    s = tela("1;2");                                                                                            \
    EXPECT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    const std::string linha =                                                                                   \
        "[Aviso] 1. Empresa 1, período 2 (folha mensal de 06/2025), contrato 7: os lançamentos do período (eventos " \
        "variáveis) mudaram. Calcule de novo (contrato 7): TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao " \
        "CodigoPerCalculo=2 Funcs=7";                                                                           \
    EXPECT_NE(s.Out.find("[Aviso] Resultados desatualizados: leram o que mudou depois de calculados; calcule-os de " \
                         "novo, nesta ordem\n  " + linha),                                                      \
              std::string::npos)                                                                                \
        << s.Out;                                                                                               \
    EXPECT_EQ(s.Out.find("2. Empresa"), std::string::npos) << s.Out;                                            \
    EXPECT_NE(s.Out.find(nenhum + "2: nenhum"), std::string::npos) << s.Out;                                    \
    /* Every calculation of the company names it again while it stands. */                                      \
    s = Calcular(1, 2, "Funcs=1");                                                                              \
    EXPECT_NE(s.Out.find(linha), std::string::npos) << s.Out;                                                   \
    s = Calcular(1, 2, "Funcs=7");                                                                              \
    EXPECT_EQ(s.Out.find("Resultados desatualizados"), std::string::npos) << s.Out;                             \
    s = tela("1");                                                                                              \
    EXPECT_NE(s.Out.find(nenhum + "1: nenhum"), std::string::npos) << s.Out;                                    \
    /* A company that does not exist is refused. */                                                             \
    EXPECT_EQ(tela("9").Codigo, 2);                                                                             \
  }                                                                                                             \
                                                                                                                \
  /* A complement moved to a competence that has no complement period yet:                                     \
     the list says which to open; opened, it names that one, whose run                                         \
     leaves nothing stale. */                                                                                   \
  TEST_F(Fixture, AComplementMovedToAMonthWithoutItsPeriodIsNamedWithThePeriodToOpen) {                         \
    Ler([] { teste_demo::AplicarSql(teste_demo::Complementar23("2025-10-10", 600)); });                         \
    auto criar = [&](const char* competencia) {                                                                 \
      return Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +                         \
                   " pCodigoTipoCalc=61 pCompetencia=" + competencia + " pEmpresas=2");                        \
    };                                                                                                          \
    teste_demo::TSaida s = criar("10/2025");                                                                    \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                   \
    int outubro = 0;                                                                                            \
    Ler([&] { outubro = teste_demo::PeriodoDoTipo(2, 61, "10/2025"); });                                        \
    ASSERT_EQ((s = Calcular(2, 8, "Funcs=3")).Codigo, 0) << s.Out << s.Err;                                     \
    ASSERT_EQ((s = Calcular(2, outubro)).Codigo, 0) << s.Out << s.Err;                                          \
    Ler([] {                                                                                                    \
      teste_demo::AplicarSql({"UPDATE RESCISAO SET DATAPGTORESC = DATE '2025-11-10' WHERE CODIGOEMPRESA = 2 "   \
                              "AND CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 2"});                                 \
    });                                                                                                         \
    std::string lista;                                                                                          \
    Ler([&] { teste_demo::FontesDesatualizadas(2, &lista); });                                                  \
    const std::string abrir = "nenhum período de rescisão complementar a calcula agora: abra o de 11/2025 "     \
                              "(TnMoxDPCriarPeriodoCalculoAutomatico pCodigoTipoCalc=61 pCompetencia=11/2025 "  \
                              "pEmpresas=2) e calcule-a nele";                                                  \
    EXPECT_NE(lista.find(abrir), std::string::npos) << lista;                                                   \
    ASSERT_EQ((s = criar("11/2025")).Codigo, 0) << s.Out << s.Err;                                              \
    int novembro = 0;                                                                                           \
    Ler([&] {                                                                                                   \
      novembro = teste_demo::PeriodoDoTipo(2, 61, "11/2025");                                                   \
      lista.clear();                                                                                            \
      teste_demo::FontesDesatualizadas(2, &lista);                                                              \
    });                                                                                                         \
    EXPECT_NE(lista.find("1. Empresa 2, período " + std::to_string(novembro) +                                  \
                         " (rescisão complementar de 11/2025), rescisão complementar 2 do contrato 3"),         \
              std::string::npos)                                                                                \
        << lista;                                                                                               \
    EXPECT_EQ(lista.find(abrir), std::string::npos) << lista;                                                   \
    ASSERT_EQ((s = Calcular(2, novembro, "Funcs=3")).Codigo, 0) << s.Out << s.Err;                              \
    Ler([&] {                                                                                                   \
      lista.clear();                                                                                            \
      EXPECT_TRUE(teste_demo::FontesDesatualizadas(2, &lista).empty()) << lista;                                \
      /* Nothing of it stays under October's period. */                                                         \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = 2 AND "              \
                                "CODIGOFUNCCONTR = 3 AND CODIGOPERCALCULO = " + std::to_string(outubro))        \
                    ->Fields(0)->AsInteger(), 0);                                                               \
    });                                                                                                         \
  }                                                                                                             \
                                                                                                                 \
  /* An entry in a paid termination's own movement (COMPLEMENTAR 0), made                                        \
     after its complement of other amounts was calculated: nothing pays it                                       \
     (the termination stays as paid, the complement pays its own movement),                                      \
     so the list names the complement with the road. Calculated as it is,                                        \
     it is named again; the entry moved to its movement and calculated, the                                      \
     complement pays the 10 hours, 3,600.00 / 220 x 1.5 x 10 = 245.45, and                                       \
     nothing is stale. */                                                                                        \
  TEST_F(Fixture, AnEntryInAPaidTerminationsMovementIsNamedOnItsComplement) {                                    \
    Ler([] { teste_demo::AplicarSql(teste_demo::Complementar23("2025-10-10", 0)); });                            \
    teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + Especificacao() +            \
                                 " pCodigoTipoCalc=61 pCompetencia=10/2025 pEmpresas=2");                        \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                    \
    int outubro = 0;                                                                                             \
    Ler([&] { outubro = teste_demo::PeriodoDoTipo(2, 61, "10/2025"); });                                         \
    ASSERT_EQ((s = Calcular(2, 8, "Funcs=3")).Codigo, 0) << s.Out << s.Err;                                      \
    ASSERT_EQ((s = Calcular(2, outubro)).Codigo, 0) << s.Out << s.Err;                                           \
    Ler([] {                                                                                                     \
      teste_demo::AplicarSql({"INSERT INTO RESCISAOMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, "        \
                              "CODIGOEVENTO, SEQ, VALOREVENTO, REFEREVENTO) VALUES (2, 3, 0, 20, 1, 0, 600)"});  \
    });                                                                                                          \
    const std::string linha = "1. Empresa 2, período " + std::to_string(outubro) +                               \
                              " (rescisão complementar de 10/2025), rescisão complementar 2 do contrato 3: o "   \
                              "movimento da rescisão, já paga, mudou depois de calculada";                       \
    const std::string road = "passe o que mudou para o movimento da complementar 2 (COMPLEMENTAR 2) "            \
                             "antes de calculá-la";                                                              \
    std::string lista;                                                                                           \
    Ler([&] { teste_demo::FontesDesatualizadas(2, &lista); });                                                   \
    EXPECT_NE(lista.find(linha), std::string::npos) << lista;                                                    \
    EXPECT_NE(lista.find(road), std::string::npos) << lista;                                                     \
    EXPECT_EQ(lista.find("período 8"), std::string::npos) << lista;                                              \
    ASSERT_EQ((s = Calcular(2, outubro)).Codigo, 0) << s.Out << s.Err;                                           \
    EXPECT_NE(s.Out.find(road), std::string::npos) << s.Out;                                                     \
    Ler([] {                                                                                                     \
      teste_demo::AplicarSql({"UPDATE RESCISAOMOVIM SET COMPLEMENTAR = 2 WHERE CODIGOEMPRESA = 2 AND "           \
                              "CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = 0"});                                      \
    });                                                                                                          \
    lista.clear();                                                                                               \
    Ler([&] { teste_demo::FontesDesatualizadas(2, &lista); });                                                   \
    EXPECT_NE(lista.find("rescisão complementar 2 do contrato 3: os lançamentos da rescisão mudaram"),           \
              std::string::npos)                                                                                 \
        << lista;                                                                                                \
    EXPECT_EQ(lista.find(road), std::string::npos) << lista;                                                     \
    ASSERT_EQ((s = Calcular(2, outubro)).Codigo, 0) << s.Out << s.Err;                                           \
    Ler([&] {                                                                                                    \
      lista.clear();                                                                                             \
      EXPECT_TRUE(teste_demo::FontesDesatualizadas(2, &lista).empty()) << lista;                                 \
      auto valor = [](int complementar, int evento) {                                                            \
        return pl::ExecutarSQL("SELECT VALOREVENTO FROM RESCISAOEVENTO WHERE CODIGOEMPRESA = 2 AND "             \
                               "CODIGOFUNCCONTR = 3 AND COMPLEMENTAR = " + std::to_string(complementar) +        \
                               " AND CODIGOEVENTO = " + std::to_string(evento))                                  \
            ->Fields(0)->AsFloat();                                                                              \
      };                                                                                                         \
      EXPECT_NEAR(valor(2, 20), 245.45, 0.005);                                                                  \
      EXPECT_NEAR(valor(2, 5020), 223.36, 0.005);                                                                \
      EXPECT_NEAR(valor(0, 5021), 12180.00, 0.005);                                                              \
      EXPECT_NEAR(valor(0, 5020), 11820.54, 0.005);                                                              \
    });                                                                                                          \
  }
// clang-format on

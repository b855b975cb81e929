/*
 * Runs the demo calculations through the plug-in and checks that the tables they read agree with
 * the lists in TabelasLidas() and TabelasLidasPelasProvisoes(). The test macro wraps each run in a
 * TRegistroLeituras scope and files the table names under a kind of result. Once the runs are
 * over, it asks PartesGravadas and TabelasConsultadas what the results stored about their inputs.
 * Those two helpers query RESULTADOLEITURA and LEITURACOMANDO, so they need the connection still
 * open and the results already written. The last loop takes each table, finds its column in the
 * lists and compares that with what its kind recorded.
 */
#pragma once
// The inputs of the stale list taken from the calculation's own queries:
// each demo calculation run with the record of reads on; every table a
// result kind's calculation read is an input part of what that kind
// records, or a table the list says is not one (yet), with why.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/CopiarTabelas.h"
#include "platform/db/RegistroLeituras.h"
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste_demo {

// A demo kind's period in the main job's order: the kind of its results.
inline TnTipoResultado TipoResultadoDemo(int periodo) {
  // Period 4 gives receipts, period 8 terminations, and every other number falls through to
  // Periodo. A new receipt or termination period added to the demo kinds needs its own case here,
  // or its tables would be checked against the Periodo column without any error. Provisao never
  // comes out of this function: the macro files the provision screens' tables under that kind
  // directly.
  return periodo == 4 ? TnTipoResultado::Recibo
         : periodo == 8 ? TnTipoResultado::Rescisao
                        : TnTipoResultado::Periodo;
}

// The parts of the inputs' digest the stored results of each kind record.
inline std::map<TnTipoResultado, std::set<char>> PartesGravadas() {
  // A kind gets an entry only when a row of it is found, so a caller holding the const map must
  // test count() before at(), as the macro does. It takes a kind with no entry as having recorded
  // no part.
  std::map<TnTipoResultado, std::set<char>> r;
  // Nothing here narrows the rows to one period or contract: the parts of all stored results of a
  // kind are merged. One result holding a part is therefore enough for the whole kind to count as
  // recording it.
  auto ds = pl::ExecutarSQL("SELECT TIPORESULTADO, VERSAOENTRADAS FROM RESULTADOLEITURA WHERE SEQ = 0");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string e = ds->Fields(1)->AsString();
    // The stored integer is cast straight to the enum, so the enum's values must stay equal to the
    // numbers saved in TIPORESULTADO. Taking the reference also creates the kind's entry, even
    // when the text below yields no part.
    std::set<char>& partes = r[static_cast<TnTipoResultado>(ds->Fields(0)->AsInteger())];
    // A part is a single letter followed by a colon, at the start of the text or right after a
    // semicolon. In "A:12;B:7" index 0 gives A and index 5 gives B, since a semicolon stands at 4
    // and a colon at 6; in "AB:1" the B is passed over because an A comes before it. The bound is
    // written i + 1 < size because size() - 1 would wrap round on an empty text and read past its
    // end.
    for (std::size_t i = 0; i + 1 < e.size(); ++i)
      if (e[i + 1] == ':' && (i == 0 || e[i - 1] == ';')) partes.insert(e[i]);
  }
  // The events' registry: read rows of their own (kind 11).
  auto g = pl::ExecutarSQL("SELECT DISTINCT TIPORESULTADO FROM RESULTADOLEITURA WHERE TIPOLEITURA = 11");
  // G is not looked for in the digest text: a single read row of this type is enough to add it. It
  // joins the letters already gathered for the kind, or opens the entry if the first query found
  // none.
  for (g->First(); !g->Eof(); g->Next()) r[static_cast<TnTipoResultado>(g->Fields(0)->AsInteger())].insert('G');
  return r;
}

// The tables of the calculation's own queries the stored results of each
// kind recorded (part "E").
inline std::map<TnTipoResultado, std::set<std::string>> TabelasConsultadas() {
  // The texts are loaded once, keyed by hash, so that each read row below is resolved in memory
  // instead of by a query of its own.
  std::map<std::string, std::string> textos;
  auto c = pl::ExecutarSQL("SELECT HASHCOMANDO, TEXTO FROM LEITURACOMANDO");
  // The key is trimmed because it is compared with a prefix cut exactly at the colon. A hash kept
  // with blanks around it would match no read row, and its tables would silently drop out of the
  // result.
  for (c->First(); !c->Eof(); c->Next()) textos[pl::Trim(c->Fields(0)->AsString())] = c->Fields(1)->AsString();
  std::map<TnTipoResultado, std::set<std::string>> r;
  auto ds = pl::ExecutarSQL("SELECT TIPORESULTADO, VERSAOLIDA FROM RESULTADOLEITURA WHERE TIPOLEITURA = 10");
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const std::string v = ds->Fields(1)->AsString();
    // The hash is whatever precedes the first colon: "ab12:7" is looked up as "ab12". Without a
    // colon find() returns npos and substr() takes the whole text, so a bare hash is looked up as
    // well.
    const auto it = textos.find(v.substr(0, v.find(':')));
    // A read whose command text is not stored adds no table. In the macro this shows up as a
    // failure for a table of column "E" that should have been consulted, unless another query of
    // the same kind names it.
    if (it == textos.end()) continue;
    // One command can name several tables, and many contracts can share a command; the set keeps
    // each table once per kind.
    for (const std::string& t : pl::TabelasDoSQL(it->second))
      r[static_cast<TnTipoResultado>(ds->Fields(0)->AsInteger())].insert(t);
  }
  // As with the parts, a kind with no resolved read has no entry, and the macro tests count()
  // before at().
  return r;
}

// July's provisions of both companies, as the provision screens calculate
// them after the demo's months.
struct TProvisaoDemo {
  // Goes into the request as the screen to run, and is also kept beside each table read, so a
  // failure message names the screen that read it.
  const char* Tela;
  // Parameter name and value, appended to the request in this order. The names belong to each
  // screen: the first two below take CompetInicial, the third pCompetInicial and no CodigoEmpresa.
  std::vector<std::pair<const char*, const char*>> Valores;
};
// Both companies go in a single run through "1;2", whereas the monthly kinds are run one company
// at a time. The macro clears the external variables and the kept work before each entry, so an
// entry must carry every value its screen needs.
inline const std::vector<TProvisaoDemo> kProvisoesDemo = {
    {"TnmoxDPCalculoProv13",
     {{"CodigoEmpresa", "1"}, {"Empresas", "1;2"}, {"CompetInicial", "07/2025"}, {"CompetFinal", "07/2025"}}},
    {"TnmoxDPCalculoProvFerias",
     {{"CodigoEmpresa", "1"}, {"Empresas", "1;2"}, {"CompetInicial", "07/2025"}, {"CompetFinal", "07/2025"}}},
    {"TnMoxDPCalculoProvisaoFeriasEmDias",
     {{"Empresas", "1;2"}, {"pCompetInicial", "07/2025"}, {"pCompetFinal", "07/2025"}}},
};

// What the list says of a table for a kind of result (nullptr: nothing).
inline const char* ColunaDaTabela(const TnTabelaLida& t, TnTipoResultado tipo) {
  // Provisao also ends in the Periodo column, which the macro uses only for a table absent from
  // the provisions' own list. The macro reads the text this way: "-" and "?" require a written
  // reason, "=" is accepted as it is, and "E" is checked against the consulted tables. Any other
  // text is a set of part letters of which one recorded is enough: "GX" passes when only G was
  // recorded.
  return tipo == TnTipoResultado::Recibo ? t.Recibo : tipo == TnTipoResultado::Rescisao ? t.Rescisao : t.Periodo;
}

}  // namespace teste_demo

// Each demo kind calculated in this process with the record of reads on,
// and July's provisions after them: every table its calculation read (a
// contract's rows, the company's, the system's) is, for the kind of its
// results, a part those results record, results read by their digest, or
// said to be no input (yet) with why. A query on a table the list does not
// place fails here.
#define CASOS_FOLHA_DEMO_LEITURAS(Fixture)                                                                   \
  TEST_F(Fixture, EveryTableADemoCalculationReadsIsAnInputOfWhatItsResultsRecord) {                        \
    pl::AbrirConexao(cfg_, false);                                                                          \
    const pl::TnModulo modulo = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));                  \
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);                               \
    std::map<TnTipoResultado, std::map<std::string, std::string>> lidas; /* table: the kind read it */      \
    for (const teste_demo::TTipoDemo& t : teste_demo::kTiposDemo)                                           \
      for (int empresa : {1, 2}) {                                                                          \
        const std::string funcs = t.Funcs[empresa - 1];                                                     \
        if (funcs == "-") continue;                                                                         \
        pl::LimparExternalVars();                                                                           \
        pl::LimparTrabalhoMantido();                                                                        \
        pl::TnPedidoExecucao pedido;                                                                        \
        pedido.Tela = "TnmoxDPCalculo";                                                                     \
        pedido.Selecao = {{"CodigoEmpresa", std::to_string(empresa)},                                       \
                          {"CodigoPerCalculo", std::to_string(t.Periodo)}};                                 \
        if (!funcs.empty()) pedido.Valores = {{"Funcs", funcs}};                                            \
        std::set<std::string> tabelas;                                                                      \
        {                                                                                                   \
          pl::TRegistroLeituras registro;                                                                   \
          const pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);                                       \
          ASSERT_EQ(r.Codigo, 0) << t.Nome << ", empresa " << empresa;                                      \
          tabelas = registro.Tabelas();                                                                     \
        }                                                                                                   \
        for (const std::string& x : tabelas)                                                                \
          lidas[teste_demo::TipoResultadoDemo(t.Periodo)].emplace(x, t.Nome);                               \
      }                                                                                                     \
    /* July's provisions, through the three provision screens. */                                          \
    for (const teste_demo::TProvisaoDemo& p : teste_demo::kProvisoesDemo) {                                \
      pl::LimparExternalVars();                                                                             \
      pl::LimparTrabalhoMantido();                                                                          \
      pl::TnPedidoExecucao pedido;                                                                          \
      pedido.Tela = p.Tela;                                                                                 \
      for (const auto& v : p.Valores) pedido.Valores.emplace_back(v.first, v.second);                      \
      std::set<std::string> tabelas;                                                                        \
      {                                                                                                     \
        pl::TRegistroLeituras registro;                                                                     \
        const pl::TnResultadoExecucao r = pl::ExecutarTela(pedido);                                         \
        ASSERT_EQ(r.Codigo, 0) << p.Tela << ": " << r.Mensagem;                                             \
        tabelas = registro.Tabelas();                                                                       \
      }                                                                                                     \
      for (const std::string& x : tabelas) lidas[TnTipoResultado::Provisao].emplace(x, p.Tela);             \
    }                                                                                                       \
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Nenhuma);                           \
    pl::LimparExternalVars();                                                                               \
    const auto partes = teste_demo::PartesGravadas();                                                       \
    const auto consultadas = teste_demo::TabelasConsultadas();                                              \
    EXPECT_FALSE(lidas[TnTipoResultado::Periodo].empty());                                                  \
    EXPECT_FALSE(lidas[TnTipoResultado::Provisao].empty());                                                 \
    for (const auto& [tipo, tabelas] : lidas) {                                                             \
      const std::set<char> gravadas = partes.count(tipo) != 0 ? partes.at(tipo) : std::set<char>();         \
      for (const auto& [tabela, calculo] : tabelas) {                                                       \
        const TnTabelaLida* t = nullptr;                                                                    \
        for (const TnTabelaLida& x : TabelasLidas())                                                        \
          if (tabela == x.Tabela) t = &x;                                                                   \
        const TnTabelaLidaPelaProvisao* p = nullptr;                                                        \
        if (tipo == TnTipoResultado::Provisao)                                                              \
          for (const TnTabelaLidaPelaProvisao& x : TabelasLidasPelasProvisoes())                            \
            if (tabela == x.Tabela) p = &x;                                                                 \
        if (t == nullptr && p == nullptr) {                                                                 \
          ADD_FAILURE() << calculo << " leu " << tabela << ", que a lista dos resultados desatualizados "    \
                        << "não diz se é entrada";                                                          \
          continue;                                                                                         \
        }                                                                                                   \
        const std::string coluna = p != nullptr ? p->Parte : teste_demo::ColunaDaTabela(*t, tipo);          \
        if (coluna == "-" || coluna == "?") {                                                               \
          EXPECT_STRNE(p != nullptr ? p->Porque : t->Porque, "") << tabela;                                 \
          continue;                                                                                         \
        }                                                                                                   \
        if (coluna == "=") continue;                                                                        \
        /* The demo has no event of the health plan nor of the transport */                                \
        /* voucher: what only those take from is read by no result.       */                                \
        if (coluna == "E" && ProcedimentoDoCadastro(tabela) != 0) {                                         \
          EXPECT_FALSE(consultadas.count(tipo) != 0 && consultadas.at(tipo).count(tabela) != 0)             \
              << calculo << " leu " << tabela << ", que nenhum evento do cálculo dele usa";                  \
          continue;                                                                                         \
        }                                                                                                   \
        if (coluna == "E") {                                                                                \
          EXPECT_TRUE(consultadas.count(tipo) != 0 && consultadas.at(tipo).count(tabela) != 0)              \
              << calculo << " leu " << tabela << ", e os seus resultados não gravam as consultas dela";      \
          continue;                                                                                         \
        }                                                                                                   \
        EXPECT_TRUE(std::any_of(coluna.begin(), coluna.end(), [&](char c) { return gravadas.count(c); }))   \
            << calculo << " leu " << tabela << ", e os seus resultados não gravam a parte " << coluna;      \
      }                                                                                                     \
    }                                                                                                       \
    pl::FecharConexao();                                                                                    \
    pl::DescarregarPlugin(modulo);                                                                          \
  }

#pragma once
// The removals stopped at every statement of their run: the FOLHA_PARADA
// seam holds the Nth statement ("TRECHO" a blank, which every statement
// holds), the run is sent SIGTERM there and let go, for N = 1, 2, ... until
// a run ends before its Nth statement. The collective vacation's removal
// ("Somente Excluir") and its redo ("Excluir, Incluir e Calcular") of the
// guide's collective (docs/guia/ferias.md), and a contract's removal
// (docs/guia/utilitarios.md). After each stop the database holds all it held
// before (the closing line says the work was undone), or all one run leaves,
// or what it kept, named by the closing line; and a run again leaves what
// one run leaves.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "platform/db/Schema.h"
#include "staffdesk/tests/support/CasosColetivasCatalogo.h"
#include "staffdesk/tests/support/CasosFolhaDemoParalelo.h"
#include "staffdesk/tests/support/CasosLeitoresAoLadoDoCalculo.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste_demo {

// The open database's rows, a line each, by table: every row of `tabelas`
// (all tables when null), and how many rows every other table holds.
// `mascarar` leaves out what each run draws anew: its moments (DATAHORA*)
// and the keys taken from sequences.
inline std::map<std::string, std::multiset<std::string>> EstadoDoBanco(bool mascarar,
                                                                       const std::set<std::string>* tabelas = nullptr) {
  static const std::set<std::string> kSorteadas = {"HISTCALCULOMENSAL.SEQ", "MEMORIACALCULO.SEQ"};
  std::map<std::string, std::multiset<std::string>> r;
  std::vector<std::string> contar;
  for (const std::string& t : TabelasDoBanco()) {
    if (tabelas != nullptr && tabelas->count(t) == 0) {
      contar.push_back(t);
      continue;
    }
    auto ds = pl::ExecutarSQL("SELECT * FROM " + t);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const std::string nome = pl::UpperCase(ds->Fields(i)->FieldName());
        if (mascarar && (nome.rfind("DATAHORA", 0) == 0 || kSorteadas.count(t + "." + nome) != 0)) continue;
        l += " " + nome + "=" + (ds->Fields(i)->IsNull() ? std::string("<nulo>") : ds->Fields(i)->AsString());
      }
      r[t].insert(std::move(l));
    }
  }
  // The other tables' counts, a hundred tables a statement.
  for (std::size_t i = 0; i < contar.size(); i += 100) {
    std::string sql;
    for (std::size_t j = i; j < contar.size() && j < i + 100; ++j)
      sql += (sql.empty() ? "" : " UNION ALL ") + std::string("SELECT CAST('") + contar[j] +
             "' AS VARCHAR(64)), COUNT(*) FROM " + contar[j];
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next())
      if (ds->Fields(1)->AsInteger() != 0)
        r["(linhas)"].insert(" " + pl::Trim(ds->Fields(0)->AsString()) + "=" + ds->Fields(1)->AsString());
  }
  return r;
}

// The tables the statements of a run's SQL profile (FOLHA_PERFIL_SQL)
// write, upper case.
inline std::set<std::string> TabelasEscritasNoPerfil(const fs::path& pasta, const std::string& prefixo) {
  static const std::regex kEscrita(R"((INSERT\s+INTO|UPDATE|DELETE\s+FROM)\s+("?)([A-Za-z0-9_$]+)\2)",
                                   std::regex::icase);
  std::set<std::string> r;
  for (const auto& e : fs::directory_iterator(pasta)) {
    if (e.path().filename().string().rfind(prefixo + ".", 0) != 0) continue;
    std::ifstream f(e.path());
    for (std::string linha; std::getline(f, linha);)
      for (std::sregex_iterator m(linha.begin(), linha.end(), kEscrita), fim; m != fim; ++m)
        r.insert(pl::UpperCase((*m)[3].str()));
  }
  return r;
}

// What the closing line of a stopped run says it kept: its text after
// "comando interrompido (…)" and after the step that went to its end, when
// it names one ("" when the line says the work was undone). Only that line:
// the first signal's line ("… não será gravado…") tells nothing of the work.
inline std::string MantidoNoFecho(const std::string& err) {
  const std::size_t i = err.find(": comando interrompido (");
  if (i == std::string::npos) return {};
  const std::size_t fim = err.find('\n', i);
  const std::string linha = err.substr(i, fim == std::string::npos ? std::string::npos : fim - i);
  const std::size_t ponto = linha.find(". ");
  return ponto == std::string::npos ? std::string() : linha.substr(ponto + 2);
}

// The words by which the screens' closing lines name work they kept ("As
// provisões de 06/2025 foram gravadas", "Foram recalculados e
// gravados 2 funcionários", "Os eventos gravados antes da interrupção
// permanecem"); "Nenhum funcionário foi gravado" names none.
inline bool NomeiaOMantido(const std::string& mantido) {
  for (const char* p : {"foram gravad", "e gravad", "permanece"})
    if (mantido.find(p) != std::string::npos) return true;
  return false;
}

// What differs between two states, table by table, a few lines of each.
inline std::string DiferencaEstados(const std::map<std::string, std::multiset<std::string>>& a,
                                    const std::map<std::string, std::multiset<std::string>>& b) {
  std::set<std::string> tabelas;
  for (const auto& [t, l] : a) tabelas.insert(t);
  for (const auto& [t, l] : b) tabelas.insert(t);
  static const std::multiset<std::string> kVazia;
  std::string r;
  for (const std::string& t : tabelas) {
    const auto ia = a.find(t), ib = b.find(t);
    const std::multiset<std::string>& la = ia == a.end() ? kVazia : ia->second;
    const std::multiset<std::string>& lb = ib == b.end() ? kVazia : ib->second;
    if (la == lb) continue;
    int n = 0;
    for (const std::string& l : la)
      if (lb.count(l) == 0 && ++n <= 3) r += "  - " + t + l + "\n";
    for (const std::string& l : lb)
      if (la.count(l) == 0 && ++n <= 6) r += "  + " + t + l + "\n";
  }
  return r;
}

// A removal swept: the commands that make the state it starts from (each
// after `run`, with {db} for the database), and the removal itself.
struct TCasoParada {
  const char* Nome;
  std::vector<std::string> Preparar;
  std::string Comando;
};

// What the sweep needs of the fixture: its database, where the case's
// state is made, and copies of it the stopped runs work on, a few at a
// time, each made again from the case's state after a stop changed it.
struct TVarreduraParadas {
  TVarreduraParadas(pl::TConfigConexao cfg, fs::path pasta, std::string ambiente,
                    std::function<TSaida(const std::string&)> rodar)
      : Cfg(std::move(cfg)), Pasta(std::move(pasta)), Ambiente(std::move(ambiente)), Rodar(std::move(rodar)) {}
  pl::TConfigConexao Cfg;
  fs::path Pasta;
  std::string Ambiente;
  std::function<TSaida(const std::string&)> Rodar;
  int Simultaneas = 4;  // runs stopped at once, each on a copy of its own
  int Passo = 1;        // stopped at every Passo-th statement (1: at each)

  // The settings of a copy beside the database, named by `sufixo`.
  pl::TConfigConexao Copia(const std::string& sufixo) const {
    pl::TConfigConexao c = Cfg;
    if (c.Tipo == pl::TTipoCon::FireBird)
      c.Banco = (Pasta / (sufixo + ".fdb")).string();
    else
      c.Banco += "_" + sufixo;  // "... dbname=NAME": the name last
    return c;
  }
  static std::string NomeDoModelo(const pl::TConfigConexao& c) {
    if (c.Tipo == pl::TTipoCon::FireBird) return c.Banco;
    return c.Banco.substr(c.Banco.rfind("dbname=") + 7);
  }
  // `destino` made again as a copy of `origem`.
  static void Copiar(const pl::TConfigConexao& origem, const pl::TConfigConexao& destino) {
    pl::FecharConexao();
    pl::ExcluirBancoDeDados(destino);
    pl::CriarBancoDeDados(destino, NomeDoModelo(origem));
  }
  // The state of `c`: every row of the tables the case writes, the counts
  // of the others (every row of every table before `Escritas` is known).
  std::map<std::string, std::multiset<std::string>> Estado(const pl::TConfigConexao& c, bool mascarar) const {
    pl::AbrirConexao(c, false);
    auto r = EstadoDoBanco(mascarar, Escritas.empty() ? nullptr : &Escritas);
    pl::FecharConexao();
    for (const std::string& t : ForaDaComparacao) r.erase(t);
    return r;
  }
  // Tables a case leaves out of every comparison.
  std::set<std::string> ForaDaComparacao;
  std::set<std::string> Escritas;  // the tables the case's removal writes
  // Told of each stop that kept part of the work, with the copy it left
  // (closed) and the run's closing text, before the run again.
  std::function<void(const pl::TConfigConexao&, const std::string&)> AoManter;
  // The failures the running test has told so far.
  static int Falhas() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
  }
  // A case's command on the database `c`.
  static std::string Linha(const std::string& comando, const pl::TConfigConexao& c) {
    std::string l = comando;
    l.replace(l.find("{db}"), 4, (c.Tipo == pl::TTipoCon::FireBird ? "fb:'" : "pg:'") + c.Banco + "'");
    return l;
  }

  // Sweeps every statement of the case's removal. Answers how many
  // instants it stopped at.
  int Varrer(const TCasoParada& caso) {
    for (const std::string& p : caso.Preparar) {
      const TSaida s = Rodar(Linha(p, Cfg));
      EXPECT_EQ(s.Codigo, 0) << p << "\n" << s.Out << s.Err;
      if (s.Codigo != 0) return 0;
    }
    const pl::TConfigConexao molde = Copia("molde");
    Copiar(Cfg, molde);
    Escritas.clear();
    const auto tudoAntes = Estado(molde, true);
    // One run: what every stop is compared with; its statements name the
    // tables it writes, every row of which each stop is compared by (the
    // other tables by their counts).
    for (const auto& e : fs::directory_iterator(Pasta))
      if (e.path().filename().string().rfind("perfil-uma.", 0) == 0) fs::remove(e.path());
    TProcessoFolha p(Pasta, "uma", Ambiente + "FOLHA_PERFIL_SQL=" + (Pasta / "perfil-uma").string() + " ",
                     Linha(caso.Comando, Cfg));
    const TSaida uma = p.Terminar();
    EXPECT_EQ(uma.Codigo, 0) << uma.Out << uma.Err;
    const auto tudoDepois = Estado(Cfg, true);
    EXPECT_NE(tudoDepois, tudoAntes) << "a removal that removes nothing";
    Escritas = TabelasEscritasNoPerfil(Pasta, "perfil-uma");
    // And those its triggers write (the histories of the rows it removes).
    for (const auto& [t, l] : tudoAntes)
      if (tudoDepois.count(t) == 0 || tudoDepois.at(t) != l) Escritas.insert(t);
    for (const auto& [t, l] : tudoDepois)
      if (tudoAntes.count(t) == 0) Escritas.insert(t);
    const auto antes = Estado(molde, false);
    const auto antesMascarado = Estado(molde, true);
    const auto depois = Estado(Cfg, true);
    std::vector<pl::TConfigConexao> copias;
    for (int k = 0; k < Simultaneas; ++k) {
      copias.push_back(Copia("parada" + std::to_string(k)));
      Copiar(molde, copias.back());
    }
    int n = 0;
    // The sweep of a case ends at its first failure, told with its instant.
    const int falhas = Falhas();
    std::string mantidoEm;  // the first instant whose stop kept work ("" none yet)
    for (bool acabou = false; !acabou && Falhas() == falhas && n < 5000; n += Simultaneas) {
      struct TParada {
        std::string vez;
        fs::path fifo;
        std::unique_ptr<TProcessoFolha> p;
        int fd = -1;
      };
      std::vector<TParada> paradas(copias.size());
      for (std::size_t k = 0; k < copias.size(); ++k) {
        TParada& q = paradas[k];
        q.vez = std::to_string((n + static_cast<int>(k)) * Passo + 1);
        q.fifo = Pasta / ("parada-" + q.vez);
        std::error_code ec;
        fs::remove(q.fifo, ec);
        EXPECT_EQ(::mkfifo(q.fifo.c_str(), 0600), 0);
        q.p = std::make_unique<TProcessoFolha>(
            Pasta, "parada-" + q.vez, Ambiente + "FOLHA_PARADA=' |" + q.fifo.string() + "|" + q.vez + "' ",
            Linha(caso.Comando, copias[k]));
      }
      for (TParada& q : paradas) q.fd = q.p->AbrirParada(q.fifo);
      for (TParada& q : paradas)
        if (q.fd >= 0) q.p->Sinal(SIGTERM);
      for (TParada& q : paradas)
        if (q.fd >= 0) {
          EXPECT_TRUE(q.p->Escreveu("(SIGTERM)")) << q.vez;
          ::close(q.fd);
        }
      for (std::size_t k = 0; k < copias.size() && !acabou && Falhas() == falhas; ++k) {
        TParada& q = paradas[k];
        SCOPED_TRACE(std::string(caso.Nome) + ", parado na instrução " + q.vez);
        const TSaida fim = q.p->Terminar();
        std::error_code ec;
        fs::remove(q.fifo, ec);
        const std::string texto = fim.Out + fim.Err;
        if (q.fd < 0) {
          // Fewer statements than N: a run to its end.
          acabou = true;
          EXPECT_EQ(fim.Codigo, 0) << texto;
          const auto final = Estado(copias[k], true);
          EXPECT_EQ(final, depois) << DiferencaEstados(depois, final);
          break;
        }
        for (const char* falso : {"[Erro]", "terminou com erros", "RollBack", "Stack"})
          EXPECT_EQ(texto.find(falso), std::string::npos) << falso << "\n" << texto;
        if (Estado(copias[k], false) == antes) {
          // All old: said undone, and nothing said kept; and no earlier
          // stop kept anything (it would not have been heard).
          EXPECT_EQ(mantidoEm, "") << "parado na instrução " << mantidoEm
                                   << ", o trabalho foi mantido; parado depois, desfeito";
          EXPECT_EQ(fim.Codigo, 3) << texto;
          EXPECT_NE(fim.Err.find("desfeit"), std::string::npos) << texto;
          for (const char* falso : {"nada foi desfeito", "foram gravad", "ficaram gravad", "permanece"})
            EXPECT_EQ(fim.Err.find(falso), std::string::npos) << falso << "\n" << texto;
          continue;
        }
        if (mantidoEm.empty()) mantidoEm = q.vez;
        const auto mascarado = Estado(copias[k], true);
        if (mascarado == depois) {
          // All new: ended as done, or stopped saying what stays.
          if (fim.Codigo == 3)
            EXPECT_EQ(fim.Err.find("o que estava em andamento foi desfeito"), std::string::npos) << texto;
          else
            EXPECT_EQ(fim.Codigo, 0) << texto;
        } else {
          // Part of it: the closing line names what was kept, and a run
          // again ends as one run ends.
          EXPECT_EQ(fim.Codigo, 3) << texto << DiferencaEstados(antesMascarado, mascarado);
          EXPECT_TRUE(NomeiaOMantido(MantidoNoFecho(fim.Err))) << texto;
          EXPECT_EQ(fim.Err.find("o que estava em andamento foi desfeito"), std::string::npos)
              << texto << DiferencaEstados(antesMascarado, mascarado);
          if (AoManter) AoManter(copias[k], texto + DiferencaEstados(antesMascarado, mascarado));
          const TSaida deNovo = Rodar(Linha(caso.Comando, copias[k]));
          EXPECT_EQ(deNovo.Codigo, 0) << deNovo.Out << deNovo.Err;
          const auto final = Estado(copias[k], true);
          EXPECT_EQ(final, depois) << DiferencaEstados(depois, final);
        }
        Copiar(molde, copias[k]);
      }
      // The runs of a later N ended too: waited for by their destructors.
    }
    pl::FecharConexao();
    for (const auto& c : copias) pl::ExcluirBancoDeDados(c);
    pl::ExcluirBancoDeDados(molde);
    return n;
  }
};

}  // namespace teste_demo

// The guide's collective of 20 days from 01/09/2025 of 1/2, 1/4 and 1/6
// (docs/guia/ferias.md), on the period of kind 52 of 09/2025; a day is the
// salary / 30, the one-third a third of it: 1/2 (3,900.00) 20 days 2,600.00
// + 866.67; 1/4 (1,518.00) 20 days 1,012.00 + 337.33; 1/6 (3,000.00,
// admitted 16/06/2025: 3/12 x 2.5 = 7.5 days, CLT art. 140) 750.00 +
// 250.00. Removed, the days go back to the acquisition periods (CLT art.
// 130): 0 taken from 1/2's 15/06/2024-14/06/2025 and 1/4's
// 01/08/2024-31/07/2025, and 1/6's period runs again from 16/06/2025 to
// 15/06/2026, the one from 01/09/2025 gone. Redone with the same data, the
// same receipts. 1/4 of company 1 removed (docs/guia/utilitarios.md).
#define CASOS_PARADAS_REMOCOES(Fixture)                                                                        \
  TEST_F(Fixture, ARemovalStoppedAtAnyStatementKeepsAllOrNamesWhatItKeptAndARunAgainEndsIt) {                  \
    const std::string itens =                                                                                  \
        " DataInicialFerias=01/09/2025 DataPgto=29/08/2025 DataAviso=01/08/2025 DiasFerias=20 DiasAbono=0 "    \
        "DataRetornoFerias=21/09/2025 TpCalc=0 FormaGeracao=1 Empresas=1 'Funcs=2;4;6' --yes";                 \
    const std::vector<std::string> coletivas = {                                                               \
        "run TnMoxDPCriarPeriodoCalculoAutomatico --db {db} pCodigoTipoCalc=52 pCompetencia=09/2025 "          \
        "pEmpresas=1 --yes",                                                                                   \
        "run TnmoxDPCalcFerColet --db {db} TipoColet=1" + itens};                                              \
    const teste_demo::TCasoParada casos[] = {                                                                  \
        {"coletivas excluídas", coletivas, "run TnmoxDPCalcFerColet --db {db} TipoColet=4" + itens},           \
        {"coletivas refeitas", coletivas, "run TnmoxDPCalcFerColet --db {db} TipoColet=3" + itens},            \
        {"contrato excluído", {},                                                                              \
         "run TnMoxDPExcluirFunc --db {db} --selecao CodigoEmpresa=1 CodigoEmpresa=1 CodigoFuncContr=4 "       \
         "--yes"},                                                                                             \
    };                                                                                                         \
    for (const teste_demo::TCasoParada& c : casos) {                                                           \
      SCOPED_TRACE(c.Nome);                                                                                    \
      RecriarDemo();                                                                                           \
      teste_demo::TVarreduraParadas v{cfg_, pasta_, ambiente_,                                                 \
                                      [this](const std::string& l) { return Rodar(l); }};                      \
      EXPECT_GT(v.Varrer(c), 10);                                                                              \
      /* What one run leaves, by hand. */                                                                      \
      Ler([&] {                                                                                                \
        auto valor = [](int contrato, int evento) {                                                            \
          auto ds = pl::ExecutarSQL("SELECT COALESCE(SUM(VALOREVENTO), 0) FROM FERIASEVENTO WHERE "            \
                                    "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contrato) +    \
                                    " AND CODIGOEVENTO = " + std::to_string(evento) +                          \
                                    " AND DATAINICIALFERIAS = DATE '2025-09-01'");                             \
          return ds->Fields(0)->AsFloat();                                                                     \
        };                                                                                                     \
        const bool refeitas = std::string(c.Nome) == "coletivas refeitas";                                     \
        if (std::string(c.Nome) == "contrato excluído") {                                                      \
          EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND "           \
                                    "CODIGOFUNCCONTR = 4")->Fields(0)->AsInteger(), 0);                        \
          return;                                                                                              \
        }                                                                                                      \
        const struct {                                                                                         \
          int contrato;                                                                                        \
          double ferias, terco;                                                                                \
        } recibos[] = {{2, 2600.00, 866.67}, {4, 1012.00, 337.33}, {6, 750.00, 250.00}};                       \
        for (const auto& r : recibos) {                                                                        \
          EXPECT_NEAR(valor(r.contrato, 200), refeitas ? r.ferias : 0, 0.001) << r.contrato;                   \
          EXPECT_NEAR(valor(r.contrato, 201), refeitas ? r.terco : 0, 0.001) << r.contrato;                    \
        }                                                                                                      \
        auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, DATAINICIAL, DATAFINAL, COALESCE(DIASJAPAGOS, 0) "  \
                                  "FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (2, 4, 6) " \
                                  "AND DATAINICIAL IN (DATE '2024-06-15', DATE '2024-08-01', DATE '2025-06-16', " \
                                  "DATE '2025-09-01') ORDER BY 1, 2");                                         \
        std::string periodos;                                                                                  \
        for (ds->First(); !ds->Eof(); ds->Next())                                                              \
          periodos += ds->Fields(0)->AsString() + " " +                                                        \
                      pl::FormatDateTime("yyyy-mm-dd", ds->Fields(1)->AsDateTime()) + " " +                    \
                      pl::FormatDateTime("yyyy-mm-dd", ds->Fields(2)->AsDateTime()) + " " +                    \
                      pl::FormatFloat("0.00", ds->Fields(3)->AsFloat()) + "; ";                                \
        EXPECT_EQ(periodos, refeitas ? "2 2024-06-15 2025-06-14 20,00; 4 2024-08-01 2025-07-31 20,00; "        \
                                       "6 2025-06-16 2025-08-31 7,50; 6 2025-09-01 2026-08-31 0,00; "          \
                                     : "2 2024-06-15 2025-06-14 0,00; 4 2024-08-01 2025-07-31 0,00; "          \
                                       "6 2025-06-16 2026-06-15 0,00; ");                                      \
      });                                                                                                      \
    }                                                                                                          \
  }

// The collective in a month whose payroll is calculated: 09/2025 of company
// 1 calculated first, the collective recalculates it for 1/2, 1/4 and 1/6
// after it records the receipts. Stopped (SIGINT) before the third of them
// (FOLHA_TESTE_ESPERA), the closing line says the collective stands
// recorded, what the recalculation kept and how to end it; the notices of
// the receipts are told; calculating that payroll again, as it says, leaves
// what one run leaves.
#define CASOS_PARADAS_REMOCOES_RECALCULO(Fixture)                                                              \
  TEST_F(Fixture, ACollectiveStoppedInTheMonthsRecalculationSaysItStandsRecordedAndWhatTheRecalculationKept) { \
    const std::string db = Especificacao();                                                                    \
    for (const char* tipo : {"1", "52"}) {                                                                     \
      const teste_demo::TSaida s = Rodar("run TnMoxDPCriarPeriodoCalculoAutomatico --db " + db +               \
                                         " pCodigoTipoCalc=" + tipo + " pCompetencia=09/2025 pEmpresas=1 --yes"); \
      ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                \
    }                                                                                                          \
    std::string periodo;                                                                                       \
    Ler([&] {                                                                                                  \
      periodo = pl::ExecutarSQL("SELECT CODIGOPERCALCULO FROM PERIODOCALCULO WHERE CODIGOEMPRESA = 1 AND "     \
                                "CODIGOTIPOCALC = 1 AND COMPET = DATE '2025-09-01'")->Fields(0)->AsString();   \
    });                                                                                                        \
    const std::string calcular =                                                                               \
        "run TnmoxDPCalculo --db " + db + " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=" + periodo;  \
    teste_demo::TSaida s = Rodar(calcular + " --yes");                                                         \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    teste_demo::TVarreduraParadas v{cfg_, pasta_, ambiente_, [this](const std::string& l) { return Rodar(l); }}; \
    const pl::TConfigConexao uma = v.Copia("uma");                                                             \
    teste_demo::TVarreduraParadas::Copiar(cfg_, uma);                                                          \
    const std::string coletivas =                                                                              \
        "run TnmoxDPCalcFerColet --db {db} TipoColet=1 DataInicialFerias=01/09/2025 DataPgto=29/08/2025 "      \
        "DataAviso=01/08/2025 DiasFerias=20 DiasAbono=0 DataRetornoFerias=21/09/2025 TpCalc=0 FormaGeracao=1 " \
        "Empresas=1 'Funcs=2;4;6' --yes";                                                                      \
    s = Rodar(teste_demo::TVarreduraParadas::Linha(coletivas, uma));                                           \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const auto esperado = v.Estado(uma, true);                                                                 \
    teste_demo::TProcessoFolha p(pasta_, "recalculo", ambiente_,                                               \
                                 teste_demo::TVarreduraParadas::Linha(coletivas, cfg_), "calculo-funcionario-3"); \
    ASSERT_TRUE(p.Chegou()) << p.Terminar().Err;                                                               \
    p.Sinal(SIGINT);                                                                                           \
    EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                \
    const teste_demo::TSaida fim = p.Terminar();                                                               \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                            \
    EXPECT_NE(fim.Err.find("comando interrompido (SIGINT, Ctrl+C). As férias coletivas foram gravadas (3 "     \
                           "recibo(s) incluído(s)). O recálculo da folha mensal de 09/2025 da empresa 1 "      \
                           "(período de cálculo " + periodo + ") foi interrompido: Foram recalculados e "      \
                           "gravados 2 funcionários; os demais funcionários mantêm os resultados do cálculo "  \
                           "anterior. Calcule de novo essa folha para concluir."),                             \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    for (const char* falso : {"o que estava em andamento foi desfeito", "[Erro]"})                             \
      EXPECT_EQ((fim.Out + fim.Err).find(falso), std::string::npos) << falso << "\n" << fim.Out << fim.Err;    \
    EXPECT_EQ(teste_coletivas::Ocorrencias(fim.Out, "Incluído Recibo de Férias"), 3) << fim.Out;               \
    s = Rodar(calcular + " 'Funcs=2;4;6' --yes");                                                              \
    ASSERT_EQ(s.Codigo, 0) << s.Out << s.Err;                                                                  \
    const auto final = v.Estado(cfg_, true);                                                                   \
    EXPECT_EQ(final, esperado) << teste_demo::DiferencaEstados(esperado, final);                               \
    pl::ExcluirBancoDeDados(uma);                                                                              \
  }

// June's provisions of company 1 (the demo's months calculated) stopped at
// every statement: through the 13th salary's screen, the vacation in days'
// screen and the calculation screen on June's 13th provision period (11).
// A stop leaves the month's provisions as they were (none), or all of them
// with what they read recorded, as one run leaves; never provisions kept
// without that record and unnamed: what a stop kept is named by the list
// until it is calculated again.
#define CASOS_PARADAS_PROVISOES(Fixture)                                                                       \
  TEST_F(Fixture, AProvisionRunStoppedAtAnyStatementLeavesNoneOrAllWithWhatTheyRead) {                         \
    const teste_demo::TCasoParada casos[] = {                                                                  \
        {"provisão de 13º salário", {},                                                                        \
         "run TnmoxDPCalculoProv13 --db {db} CodigoEmpresa=1 Empresas=1 CompetInicial=06/2025 "                \
         "CompetFinal=06/2025 --yes"},                                                                         \
        {"provisão de férias em dias", {},                                                                     \
         "run TnMoxDPCalculoProvisaoFeriasEmDias --db {db} Empresas=1 pCompetInicial=06/2025 "                 \
         "pCompetFinal=06/2025 --yes"},                                                                        \
        {"cálculo do período da provisão de 13º salário", {},                                                  \
         "run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=11 --yes"},        \
    };                                                                                                         \
    for (const teste_demo::TCasoParada& c : casos) {                                                           \
      SCOPED_TRACE(c.Nome);                                                                                    \
      RecriarDemo();                                                                                           \
      CalcularTiposAte(5);                                                                                     \
      if (HasFatalFailure()) return;                                                                           \
      teste_demo::TVarreduraParadas v{cfg_, pasta_, ambiente_,                                                 \
                                      [this](const std::string& l) { return Rodar(l); }};                      \
      /* A provision run is thousands of statements: stopped at every 15th, */                                 \
      /* the sweep stays within a test's time (a shorter step may be passed */                                 \
      /* over).                                                               */                               \
      v.Passo = 15;                                                                                            \
      /* A stop that kept provisions (their rows in what it left): named. */                                   \
      v.AoManter = [](const pl::TConfigConexao& copia, const std::string& texto) {                             \
        pl::AbrirConexao(copia, false);                                                                        \
        std::string lista;                                                                                     \
        for (const std::string& l : LinhasResultadosDesatualizados(ResultadosDesatualizados(1)))               \
          lista += l + "\n";                                                                                   \
        pl::FecharConexao();                                                                                   \
        if (texto.find("+ PROVISAO") != std::string::npos) {                                                   \
          EXPECT_NE(lista.find("provisão de "), std::string::npos) << texto << "\n" << lista;                  \
        }                                                                                                      \
      };                                                                                                       \
      EXPECT_GT(v.Varrer(c), 10);                                                                              \
    }                                                                                                          \
  }                                                                                                            \
  /* The 13th's provisions of June and July of one contract (1/1) in one run,                                  \
     stopped at every 30th statement: the cheapest run that keeps part of its                                  \
     work, so that the sweep's check of the closing line is reached. A stop                                    \
     in July keeps June (recorded with what it read, so not named) and says                                    \
     so: "As provisões de 06/2025 foram gravadas; ..."; a run again ends as                                    \
     one run ends. */                                                                                          \
  TEST_F(Fixture, AThirteenthProvisionOfOneContractOverTwoMonthsStoppedAtAnyStatementNamesWhatItKept) {        \
    RecriarDemo();                                                                                             \
    CalcularTiposAte(5);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    teste_demo::TVarreduraParadas v{cfg_, pasta_, ambiente_, [this](const std::string& l) { return Rodar(l); }}; \
    v.Passo = 30;                                                                                              \
    int mantidas = 0;                                                                                          \
    v.AoManter = [&mantidas](const pl::TConfigConexao&, const std::string& texto) {                            \
      ++mantidas;                                                                                              \
      EXPECT_NE(texto.find("As provisões de 06/2025 foram gravadas"), std::string::npos) << texto;             \
    };                                                                                                         \
    EXPECT_GT(v.Varrer({"provisão de 13º salário de junho e julho de um contrato", {},                         \
                        "run TnmoxDPCalculoProv13 --db {db} CodigoEmpresa=1 Empresas=1 Funcs=1 "               \
                        "CompetInicial=06/2025 CompetFinal=07/2025 --yes"}),                                   \
              10);                                                                                             \
    EXPECT_GT(mantidas, 0);                                                                                    \
  }                                                                                                            \
  /* A second clerk's calculation of company 1 while a provision screen                                        \
     holds it (the screen held where its calculation marked the company; the                                   \
     13th's screen over June and July also between the two, as June's                                          \
     calculation clears its working rows, the FOLHA_PARADA seam): refused                                      \
     with the mark's message; the screen then ends as it would alone, its                                      \
     mark and working rows gone. */                                                                            \
  TEST_F(Fixture, ACalculationOfTheCompanyWhileAProvisionScreenRunsIsRefused) {                                \
    const struct {                                                                                             \
      const char* nome;                                                                                        \
      const char* comando;                                                                                     \
      const char* parada; /* the FOLHA_PARADA statement; null: "calculo-marcado" */                            \
    } telas[] = {                                                                                              \
        {"provisão de 13º salário", "run TnmoxDPCalculoProv13 --db {db} CodigoEmpresa=1 Empresas=1 "           \
                                    "CompetInicial=06/2025 CompetFinal=06/2025 --yes", nullptr},               \
        {"provisão de férias em dias", "run TnMoxDPCalculoProvisaoFeriasEmDias --db {db} Empresas=1 "          \
                                       "pCompetInicial=06/2025 pCompetFinal=06/2025 --yes", nullptr},          \
        {"cálculo do período da provisão de 13º salário",                                                      \
         "run TnmoxDPCalculo --db {db} --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=11 --yes", nullptr},\
        {"provisão de 13º salário de junho e julho, entre os dois meses",                                      \
         "run TnmoxDPCalculoProv13 --db {db} CodigoEmpresa=1 Empresas=1 CompetInicial=06/2025 "                \
         "CompetFinal=07/2025 --yes", "Delete from CLCFOLHA where IDCALCULO in"},                              \
    };                                                                                                         \
    RecriarDemo();                                                                                             \
    CalcularTiposAte(5);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    for (const auto& t : telas) {                                                                              \
      SCOPED_TRACE(t.nome);                                                                                    \
      const std::filesystem::path fifo = pasta_ / "parada-tela";                                               \
      std::error_code ec;                                                                                      \
      std::filesystem::remove(fifo, ec);                                                                       \
      if (t.parada != nullptr) {                                                                               \
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                            \
      }                                                                                                        \
      teste_demo::TProcessoFolha tela(                                                                         \
          pasta_, "tela",                                                                                      \
          ambiente_ + (t.parada == nullptr ? std::string()                                                     \
                                           : "FOLHA_PARADA='" + std::string(t.parada) + "|" + fifo.string() + "|1' "),\
          teste_demo::TVarreduraParadas::Linha(t.comando, cfg_), t.parada == nullptr ? "calculo-marcado" : "");\
      const int fd = t.parada == nullptr ? -1 : tela.AbrirParada(fifo);                                        \
      if (t.parada == nullptr) {                                                                               \
        ASSERT_TRUE(tela.Chegou()) << tela.Terminar().Err;                                                     \
      } else {                                                                                                 \
        ASSERT_GE(fd, 0) << tela.Terminar().Err;                                                               \
      }                                                                                                        \
      const teste_demo::TSaida outro = Rodar("run TnmoxDPCalculo --db " + Especificacao() +                    \
                                             " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes"); \
      EXPECT_EQ(outro.Codigo, 1) << outro.Out << outro.Err;                                                    \
      EXPECT_NE((outro.Out + outro.Err).find(teste_demo::kMarcaDeCalculo), std::string::npos)                  \
          << outro.Out << outro.Err;                                                                           \
      if (fd >= 0) ::close(fd);                                                                                \
      const teste_demo::TSaida fim = tela.Terminar();                                                          \
      EXPECT_EQ(fim.Codigo, 0) << fim.Out << fim.Err;                                                          \
      Ler([&] {                                                                                                \
        EXPECT_EQ(teste_demo::EmpresasMarcadas(), "");                                                         \
        EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA")->Fields(0)->AsInteger(), 0);                \
      });                                                                                                      \
    }                                                                                                          \
  }                                                                                                            \
  /* The 13th salary's provisions of 06/2025 and 07/2025 in one run, stopped                                   \
     (SIGINT) as June's calculation, its provisions committed, clears its                                      \
     working rows (the FOLHA_PARADA seam): the stop is heard in July's                                         \
     calculation. June stands recorded, July is undone, and                                                    \
     the closing line says both and where to start again. June's balance is                                    \
     6/12 of the salary (Lei 4.090/1962, art. 1, par. 1): 1/1 4,850.00 x 6/12                                  \
     = 2,425.00; 1/2 3,900.00 x 6/12 = 1,950.00. The company's mark and the                                    \
     run's working rows are gone. */                                                                           \
  TEST_F(Fixture, AThirteenthProvisionOverTwoMonthsStoppedInTheSecondNamesTheFirstKeptAndTheSecondUndone) {    \
    RecriarDemo();                                                                                             \
    CalcularTiposAte(5);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    const std::filesystem::path fifo = pasta_ / "parada-julho";                                                \
    std::error_code ec;                                                                                        \
    std::filesystem::remove(fifo, ec);                                                                         \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                                \
    teste_demo::TProcessoFolha p(                                                                              \
        pasta_, "provisao", ambiente_ + "FOLHA_PARADA='Delete from CLCFOLHA where IDCALCULO in|" +             \
                                fifo.string() + "|1' ",                                                        \
        "run TnmoxDPCalculoProv13 --db " + Especificacao() +                                                   \
            " CodigoEmpresa=1 Empresas=1 CompetInicial=06/2025 CompetFinal=07/2025 --yes");                    \
    const int fd = p.AbrirParada(fifo);                                                                        \
    ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                      \
    p.Sinal(SIGINT);                                                                                           \
    EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                \
    ::close(fd);                                                                                               \
    const teste_demo::TSaida fim = p.Terminar();                                                               \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                            \
    EXPECT_NE(fim.Err.find("Execução interrompida: Cálculo da provisão de 13º salário de 07/2025 "             \
                           "interrompido: "),                                                                  \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    EXPECT_NE(fim.Err.find("comando interrompido (SIGINT, Ctrl+C). As provisões de 06/2025 foram gravadas; as "\
                           "de 07/2025 foram desfeitas: calcule de novo a partir de 07/2025.\n"),              \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    Ler([&] {                                                                                                  \
      auto saldo = [](int contrato, const char* compet) {                                                      \
        auto ds = pl::ExecutarSQL("SELECT COALESCE(SUM(SALDO), -1) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND "\
                                  "CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND COMPET = DATE '" +   \
                                  compet + "'");                                                               \
        return ds->Fields(0)->AsFloat();                                                                       \
      };                                                                                                       \
      EXPECT_NEAR(saldo(1, "2025-06-01"), 2425.00, 0.001);                                                     \
      EXPECT_NEAR(saldo(2, "2025-06-01"), 1950.00, 0.001);                                                     \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = DATE "   \
                                "'2025-07-01'")->Fields(0)->AsInteger(), 0);                                   \
      EXPECT_EQ(teste_demo::EmpresasMarcadas(), "");                                                           \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA")->Fields(0)->AsInteger(), 0);                  \
    });                                                                                                        \
  }                                                                                                            \
  /* The apportionment rows of a company that does not apportion go with the                                   \
     month's provisions, in their transaction. A share of 1/2's 13th provision                                 \
     of June and one of July, left from when the company apportioned (the run,                                 \
     of 1/1 alone, does not provision 1/2), and the run stopped (SIGINT) at its                                \
     removal of June's shares (the FOLHA_PARADA seam). The removal is                                          \
     committed with June's provisions, and the stop is heard after them: the                                   \
     closing line says June was kept (over June and July, July is not                                          \
     calculated: start again from July). June's share went with June's                                         \
     provisions (1/1: 4,850.00 x 6/12 = 2,425.00, Lei 4.090/1962, art. 1, par.                                 \
     1), and July's share and provisions are as they were. Before, the                                         \
     removal's own commit heard the stop and undid it in silence. */                                           \
  TEST_F(Fixture, AProvisionRunStoppedAtItsApportionmentRemovalKeepsTheMonthWholeWithIt) {                     \
    const struct {                                                                                             \
      const char* nome;                                                                                        \
      const char* competFinal;                                                                                 \
      int codigo;                                                                                              \
      const char* fecho;                                                                                       \
    } casos[] = {                                                                                              \
        {"junho", "06/2025", 3,                                                                                \
         "comando interrompido (SIGINT, Ctrl+C). Os resultados dos funcionários calculados (1) foram gravados; " \
         "as etapas seguintes do cálculo não foram concluídas.\n"},                                            \
        {"junho e julho", "07/2025", 3,                                                                        \
         "comando interrompido (SIGINT, Ctrl+C). As provisões de 06/2025 foram gravadas: calcule de novo a partir " \
         "de 07/2025.\n"},                                                                                     \
    };                                                                                                         \
    for (const auto& c : casos) {                                                                              \
      SCOPED_TRACE(c.nome);                                                                                    \
      RecriarDemo();                                                                                           \
      CalcularTiposAte(5);                                                                                     \
      if (HasFatalFailure()) return;                                                                           \
      Ler([&] {                                                                                                \
        for (const char* compet : {"2025-06-01", "2025-07-01"})                                                \
          pl::ExecutarSQLDireto(std::string("INSERT INTO PROVISAO13RAT (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, SEQ, " \
                                            "MES) VALUES (1, 2, DATE '") + compet + "', 1, 100)");             \
      });                                                                                                      \
      const std::filesystem::path fifo = pasta_ / "parada-rateio";                                             \
      std::error_code ec;                                                                                      \
      std::filesystem::remove(fifo, ec);                                                                       \
      ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                              \
      teste_demo::TProcessoFolha p(                                                                            \
          pasta_, "rateio", ambiente_ + "FOLHA_PARADA='PROVISAO13RAT WHERE CODIGOEMPRESA|" + fifo.string() + "|1' ", \
          "run TnmoxDPCalculoProv13 --db " + Especificacao() +                                                 \
              " CodigoEmpresa=1 Empresas=1 Funcs=1 CompetInicial=06/2025 CompetFinal=" + c.competFinal + " --yes"); \
      const int fd = p.AbrirParada(fifo);                                                                      \
      ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                    \
      p.Sinal(SIGINT);                                                                                         \
      EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                              \
      ::close(fd);                                                                                             \
      const teste_demo::TSaida fim = p.Terminar();                                                             \
      EXPECT_EQ(fim.Codigo, c.codigo) << fim.Out << fim.Err;                                                   \
      EXPECT_NE(fim.Err.find(c.fecho), std::string::npos) << fim.Err;                                          \
      EXPECT_TRUE(teste_demo::NomeiaOMantido(teste_demo::MantidoNoFecho(fim.Err))) << fim.Err;                 \
      Ler([&] {                                                                                                \
        auto contar = [](const char* tabela, const char* compet) {                                             \
          return pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + tabela +                               \
                                 " WHERE CODIGOEMPRESA = 1 AND COMPET = DATE '" + compet + "'")                \
              ->Fields(0)                                                                                      \
              ->AsInteger();                                                                                   \
        };                                                                                                     \
        EXPECT_EQ(contar("PROVISAO13RAT", "2025-06-01"), 0);                                                   \
        EXPECT_EQ(contar("PROVISAO13RAT", "2025-07-01"), 1);                                                   \
        EXPECT_EQ(contar("PROVISAO13", "2025-07-01"), 0);                                                      \
        EXPECT_NEAR(pl::ExecutarSQL("SELECT COALESCE(SUM(SALDO), -1) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND " \
                                    "CODIGOFUNCCONTR = 1 AND COMPET = DATE '2025-06-01'")                      \
                        ->Fields(0)                                                                            \
                        ->AsFloat(),                                                                           \
                    2425.00, 0.001);                                                                           \
        EXPECT_EQ(teste_demo::EmpresasMarcadas(), "");                                                         \
        EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA")->Fields(0)->AsInteger(), 0);                \
      });                                                                                                      \
    }                                                                                                          \
  }                                                                                                            \
  /* The 13th's provisions of 06/2025 to 09/2025 in one run, July's failing on                                 \
     its own (a check of the table of what results read refuses the record of                                  \
     July's: the month undone whole, told among the inconsistencies), the run                                  \
     stopped (SIGINT) as August's calculation clears its working rows: the stop                                \
     is heard in September's calculation. The closing line counts July among                                   \
     the months undone, not among those recorded, and says to start again from                                 \
     July (each month starts from the balances of the one before). June: 1/1                                   \
     4,850.00 x 6/12 = 2,425.00; 1/2 3,900.00 x 6/12 = 1,950.00; August as                                     \
     many contracts as June. */                                                                                \
  TEST_F(Fixture, AProvisionRunStoppedAfterAMonthThatFailedCountsThatMonthUndone) {                            \
    RecriarDemo();                                                                                             \
    CalcularTiposAte(5);                                                                                       \
    if (HasFatalFailure()) return;                                                                             \
    Ler([&] {                                                                                                  \
      pl::ExecutarSQLDireto("ALTER TABLE RESULTADOLEITURA ADD CONSTRAINT CK_LEITURA_JULHO CHECK (DATAINICIAL " \
                            "IS NULL OR DATAINICIAL <> DATE '2025-07-01')");                                   \
    });                                                                                                        \
    const std::filesystem::path fifo = pasta_ / "parada-agosto";                                               \
    std::error_code ec;                                                                                        \
    std::filesystem::remove(fifo, ec);                                                                         \
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);                                                                \
    teste_demo::TProcessoFolha p(                                                                              \
        pasta_, "provisao", ambiente_ + "FOLHA_PARADA='Delete from CLCFOLHA where IDCALCULO in|" + fifo.string() + \
                                "|3' ",                                                                        \
        "run TnmoxDPCalculoProv13 --db " + Especificacao() +                                                   \
            " CodigoEmpresa=1 Empresas=1 CompetInicial=06/2025 CompetFinal=09/2025 --yes");                    \
    const int fd = p.AbrirParada(fifo);                                                                        \
    ASSERT_GE(fd, 0) << p.Terminar().Err;                                                                      \
    p.Sinal(SIGINT);                                                                                           \
    EXPECT_TRUE(p.Escreveu("interrompendo ("));                                                                \
    ::close(fd);                                                                                               \
    const teste_demo::TSaida fim = p.Terminar();                                                               \
    EXPECT_EQ(fim.Codigo, 3) << fim.Out << fim.Err;                                                            \
    EXPECT_NE((fim.Out + fim.Err).find("As provisões desta execução do cálculo foram desfeitas: cada contrato ficou " \
                                       "como estava. Competência: 07/2025"),                                   \
              std::string::npos)                                                                               \
        << fim.Out << fim.Err;                                                                                 \
    EXPECT_NE(fim.Err.find("Execução interrompida: Cálculo da provisão de 13º salário de 09/2025 interrompido: "), \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    EXPECT_NE(fim.Err.find("comando interrompido (SIGINT, Ctrl+C). As provisões de 06/2025 e de 08/2025 foram " \
                           "gravadas; as de 07/2025 e de 09/2025 foram desfeitas: calcule de novo a partir de " \
                           "07/2025.\n"),                                                                      \
              std::string::npos)                                                                               \
        << fim.Err;                                                                                            \
    EXPECT_TRUE(teste_demo::NomeiaOMantido(teste_demo::MantidoNoFecho(fim.Err))) << fim.Err;                   \
    Ler([&] {                                                                                                  \
      auto saldo = [](int contrato, const char* compet) {                                                      \
        return pl::ExecutarSQL("SELECT COALESCE(SUM(SALDO), -1) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND "  \
                               "CODIGOFUNCCONTR = " + std::to_string(contrato) + " AND COMPET = DATE '" + compet + "'") \
            ->Fields(0)                                                                                        \
            ->AsFloat();                                                                                       \
      };                                                                                                       \
      EXPECT_NEAR(saldo(1, "2025-06-01"), 2425.00, 0.001);                                                     \
      EXPECT_NEAR(saldo(2, "2025-06-01"), 1950.00, 0.001);                                                     \
      auto contar = [](const char* compet) {                                                                   \
        return pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM PROVISAO13 WHERE CODIGOEMPRESA = 1 AND COMPET = " \
                                           "DATE '") + compet + "'")->Fields(0)->AsInteger();                  \
      };                                                                                                       \
      EXPECT_EQ(contar("2025-07-01"), 0);                                                                      \
      EXPECT_EQ(contar("2025-09-01"), 0);                                                                      \
      EXPECT_EQ(contar("2025-08-01"), contar("2025-06-01"));                                                   \
      EXPECT_EQ(teste_demo::EmpresasMarcadas(), "");                                                           \
      EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM CLCFOLHA")->Fields(0)->AsInteger(), 0);                  \
    });                                                                                                        \
  }

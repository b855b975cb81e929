// The option tree of the tax recalculation and the work list of the run over
// companies, without a database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Interrupcao.h"
#include "platform/db/Conexao.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosExecucao.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosLista.h"
#include "staffdesk/tax-recalculation/RecalculoImpostosOpcoes.h"

using namespace staffdesk;

namespace {

// The ticked node indexes as one string of digits, in node order and not in click order: "07"
// means nodes 0 and 7. It reads unambiguously because the indexes have one digit.
std::string Marcados(const TnArvoreOpcoesRecalcImp& a) {
  std::string r;
  for (int i = 0; i < kNosRecalcImp; ++i)
    if (a.Marcado(i)) r += std::to_string(i);
  return r;
}

// Runs f and returns the message of the pl::Exception it raised, or an empty text when it raised
// none. Exceptions of other types pass through and fail the test.
std::string Mensagem(const std::function<void()>& f) {
  try {
    f();
  } catch (const pl::Exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace

// Options may be given by name or by number, and in any order: the tax bases (2) and the judicial
// pension (128) make 130, and all eight bits make 255. An unknown name raises instead of being
// skipped, so a misspelt option cannot shrink the mask unnoticed.
TEST(RecalculoImpostosOpcoes, MaskIsTheSumOfTheTickedBits) {
  EXPECT_EQ(PegarOpcaoRecalcImp(""), 0);
  EXPECT_EQ(PegarOpcaoRecalcImp("Recalcular Base Impostos;Recalcular Pensão Judicial"), 130);
  EXPECT_EQ(PegarOpcaoRecalcImp("2;128"), 130);
  EXPECT_EQ(PegarOpcaoRecalcImp("1;2;4;8;128;16;32;64"), 255);
  EXPECT_NE(Mensagem([] { PegarOpcaoRecalcImp("Recalcular Tudo"); }), "");
  TnArvoreOpcoesRecalcImp a;
  EXPECT_EQ(a.Mascara(), 0);
  a.SetValor("Recalcular Base/Refer Evento;Recalcular Acumuladores(Eventos Internos)");
  // Node index and bit are different things: node 0 carries bit 1, but node 7 carries bit 64, so
  // the mask is 65. The value comes out in node order although the names were given the other way
  // round.
  EXPECT_EQ(Marcados(a), "07");
  EXPECT_EQ(a.Valor(), "1;64");
  EXPECT_EQ(a.Mascara(), 65);
  EXPECT_EQ(OpcoesRecalcImpNameValues().substr(0, 44), "Recalcular Acumuladores(Eventos Internos)=1;");
}

// Ticks in order (clicks), then the ticked nodes the click rule leaves.
TEST(RecalculoImpostosOpcoes, ClickRuleLetsTheGeneralGroupWin) {
  struct Caso {
    std::vector<int> cliques;
    const char* esperado;
  } casos[] = {
      {{1, 5}, "1"},        // relief while the tax bases are ticked
      {{0, 5}, "0"},
      {{6}, "6"},           // IRRF of other contracts alone
      {{3, 6}, "3"},        // with the health plan already ticked
      {{6, 5}, "5"},        // relief alone clears node 6
      {{5, 6}, "5"},        // node 5 wins over node 6 whichever came last
      {{6, 3}, "3"},        // a general node clears node 6
      {{1, 4}, "14"},
      {{7, 2}, "27"},
      {{1, 1}, ""},
  };
  for (const Caso& c : casos) {
    TnArvoreOpcoesRecalcImp a;
    // The clicks are made as an administrator, since otherwise the disabled nodes would ignore
    // them.
    a.Configurar(true);
    // A click toggles its node and the rule is applied at once, so the order matters only through
    // what is ticked at that moment. For {6, 5}, node 6 is ticked first and then cleared when 5
    // comes; for {5, 6}, node 6 is cleared right after its own click.
    for (int n : c.cliques) a.Clicar(n);
    std::string rot;
    for (int n : c.cliques) rot += std::to_string(n) + ",";
    EXPECT_EQ(Marcados(a), c.esperado) << rot;
  }
}

TEST(RecalculoImpostosOpcoes, NonAdministratorKeepsOnlyTheRelief) {
  TnArvoreOpcoesRecalcImp a;
  a.SetValor("2;16");  // restored values
  // The restored value ticks nodes 1 and 5; configuring for a non-administrator takes node 1 away
  // as well as disabling it.
  a.Configurar(false);
  EXPECT_EQ(Marcados(a), "5");
  for (int i = 0; i < kNosRecalcImp; ++i) EXPECT_EQ(a.Habilitado(i), i == 5) << i;
  a.Clicar(1);  // disabled: nothing changes
  EXPECT_EQ(Marcados(a), "5");
  // The arguments are the administrator flag and the right to the reference node. Missing both is
  // accepted here because only node 5 is ticked.
  EXPECT_NO_THROW(a.RegraMudanca(false, false));
  // A value set without a click still meets the change rule.
  a.SetValor("2;8;16");
  // SetValor ticks disabled nodes too, so this rule is the second barrier. It puts the ticks right
  // before it raises, which leaves the tree in an allowed state after the message.
  EXPECT_EQ(Mensagem([&] { a.RegraMudanca(false, true); }), kMsgRecalcImpSoAdministrador);
  EXPECT_EQ(Marcados(a), "5");
  EXPECT_NE(std::string(kMsgRecalcImpSoAdministrador).find("sistema.\r\nSomente a opção"), std::string::npos);
}

TEST(RecalculoImpostosOpcoes, ChangeRuleForReferenceRightAndIrrfOfOtherContracts) {
  TnArvoreOpcoesRecalcImp a;
  a.SetValor("2;64");
  EXPECT_EQ(Mensagem([&] { a.RegraMudanca(true, false); }), kMsgRecalcImpSemDireitoReferencia);
  EXPECT_EQ(Marcados(a), "1");  // only the reference node is cleared
  // The refusal above cleared node 7, so the value has to be set again before the rule is tried
  // with the right.
  a.SetValor("2;64");
  EXPECT_NO_THROW(a.RegraMudanca(true, true));
  EXPECT_EQ(Marcados(a), "17");

  // Node 6 met with the general group: the one-period screens let node 6 win.
  TnRegrasRecalcImp umPeriodo;
  // With bits 2 and 32 ticked, this setting makes the change rule keep node 6 alone. By default
  // both nodes stay, although the same pair made by clicks would leave node 1.
  umPeriodo.IrrfOutrosVenceNaMudanca = true;
  TnArvoreOpcoesRecalcImp b(umPeriodo), c;
  b.SetValor("2;32");
  c.SetValor("2;32");
  b.RegraMudanca(true, true);
  c.RegraMudanca(true, true);
  EXPECT_EQ(Marcados(b), "6");
  EXPECT_EQ(Marcados(c), "16");
}

TEST(RecalculoImpostosOpcoes, CorrectionItemsFollowTheReferenceNodeAndType) {
  struct Caso {
    bool referencia;
    int tipo;
    bool tipoHab, eventosHab, alterarHab;
  } casos[] = {
      {false, 0, false, false, false}, {false, 4, false, false, false}, {true, 0, true, true, false},
      {true, 1, true, true, false},    {true, 2, true, true, false},    {true, 3, true, true, true},
      {true, 4, true, true, true},
  };
  // Without the reference node everything is disabled whatever the type. With it, the type and the
  // events open up, and altering existing entries is added for types 3 and 4.
  for (const Caso& c : casos) {
    const auto r = RegraCorrecaoRecalcImp(c.referencia, c.tipo);
    EXPECT_EQ(r.TipoCorrecaoHabilitado, c.tipoHab) << c.referencia << c.tipo;
    EXPECT_EQ(r.EventosHabilitado, c.eventosHab) << c.referencia << c.tipo;
    EXPECT_EQ(r.AlterarExistenteHabilitado, c.alterarHab) << c.referencia << c.tipo;
  }
}

namespace {

// A line with codes of five digits and a mask of three. The two payment dates differ by a day, so
// swapping them in the written line would show.
TnLinhaRecalcImp LinhaExemplo() {
  TnLinhaRecalcImp l;
  l.CodigoEmpresa = 12345;
  l.CodigoPerCalculo = 10001;
  l.CodigoTipoCalc = 7;
  l.Compet = pl::EncodeDate(2025, 6, 1);
  l.DataInicial = pl::EncodeDate(2025, 6, 1);
  l.DataFinal = pl::EncodeDate(2025, 6, 30);
  l.DataPgto = pl::EncodeDate(2025, 7, 4);
  l.TipoDctoCompl = 1;
  l.CodigoTpCalcCompl = 1;
  l.CodigoPerCalcCompl = 99999;
  l.Mascara = 130;
  l.DataPgtoDiret = pl::EncodeDate(2025, 7, 5);
  return l;
}

// A folder for the running test, removed with its content at the end of the scope. The name is
// built from the seed and the test name, so two of them alive in one test would share a folder and
// the first to go would delete it for both. Declare it before the objects that keep files open in
// it, so that it is destroyed after them.
struct PastaTemp {
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("recalcimp-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
  PastaTemp() { std::filesystem::create_directories(p); }
  ~PastaTemp() { std::filesystem::remove_all(p); }
};

}  // namespace

// The fixed widths shifted the line for a mask above 99 and codes above 9999.
TEST(RecalculoImpostosLista, WideCodesAndMaskReadBackUnchanged) {
  const TnLinhaRecalcImp l = LinhaExemplo();
  const std::string texto = EscreverLinhaRecalcImp(l);
  EXPECT_EQ(texto, "12345;10001;7;202506;20250601;20250630;20250704;1;1;99999;130;20250705");
  // The second argument is the line's number in the file, used for the error message.
  EXPECT_EQ(LerLinhaRecalcImp(texto, 2), l);
  TnLinhaRecalcImp semDatas = l;
  // A date of 0 means no date and must come back as 0, not as an error or a real day.
  semDatas.DataPgto = 0;
  semDatas.DataPgtoDiret = 0;
  semDatas.Mascara = 255;
  EXPECT_EQ(LerLinhaRecalcImp(EscreverLinhaRecalcImp(semDatas), 2), semDatas);
}

TEST(RecalculoImpostosLista, ForeignLinesAreRefused) {
  // From the third sample on, the twelve fields are there and one value is bad: mask 256, month
  // 13, 31 June, company 0, and a missing final date. The second sample has digits in fixed
  // positions without separators.
  for (const char* t : {"", "00010002010202506", "1;2;1;202506;20250601;20250630;;0;0;0;256;",
                        "1;2;1;202513;20250601;20250630;;0;0;0;2;", "1;2;1;202506;20250631;20250630;;0;0;0;2;",
                        "0;2;1;202506;20250601;20250630;;0;0;0;2;", "1;2;1;202506;20250601;;;0;0;0;2;"})
    EXPECT_EQ(Mensagem([&] { LerLinhaRecalcImp(t, 3); }),
              "Arquivo de recálculo inválido: linha 3 não foi gravada por esta tela.")
        << t;
  // The header samples are an empty line, correction type 5 where the types end at 4, a missing
  // last field and a different tag.
  for (const char* t : {"", "RECALCIMPEMP|1..3|5|0|", "RECALCIMPEMP|1|0|0", "OUTRO|1|0|0|"})
    EXPECT_NE(Mensagem([&] { LerCabecalhoRecalcImp(t); }), "") << t;
}

TEST(RecalculoImpostosLista, FirstLineCarriesEmployeesAndCorrections) {
  PastaTemp d;
  TnListaRecalcImp lista;
  lista.Cabecalho = {"1..3;7", 4, true, "100;200..210"};
  lista.Linhas = {LinhaExemplo(), LinhaExemplo()};
  // The two lines must differ, or a reader that returned the first one twice would pass.
  lista.Linhas[1].CodigoEmpresa = 2;
  const auto arq = d.p / "RecalcImpEmp.txt";
  GravarListaRecalcImp(arq, lista);
  std::ifstream i(arq, std::ios::binary);
  std::string primeira;
  std::getline(i, primeira);
  // The file is read in binary, so getline leaves the carriage return and the CRLF ending is
  // checked as well.
  EXPECT_EQ(primeira, "RECALCIMPEMP|1..3;7|4|1|100;200..210\r");
  const auto lida = LerListaRecalcImp(arq);
  EXPECT_EQ(lida.Cabecalho, lista.Cabecalho);
  EXPECT_EQ(lida.Linhas, lista.Linhas);
  // The header's fields are separated by "|", so one inside the employees would shift the fields
  // after it; writing refuses it. Semicolons are allowed there.
  EXPECT_NE(Mensagem([] { EscreverCabecalhoRecalcImp({"1|2", 0, false, ""}); }), "");
}

// The database a list belongs to: a file by its full path however it was
// typed, a server database by host, port and name, never its password; each
// its own folder, which keeps the identity it is for.
TEST(RecalculoImpostosLista, EachDatabaseHasItsOwnResumeFolder) {
  PastaTemp d;
  pl::TConfigConexao pg;
  pg.Tipo = pl::TTipoCon::PostgreSQL;
  pg.Banco = "host=servidor port=5433 dbname=folha user=ana password=segredo";
  const std::string idPg = IdentidadeBancoRecalcImp(pg);
  EXPECT_EQ(idPg, "pg:host=servidor port=5433 dbname=folha");
  pg.Banco = "host=servidor port=5433 dbname=outra user=ana password=segredo";
  const std::string idOutra = IdentidadeBancoRecalcImp(pg);
  pl::TConfigConexao fb;
  fb.Banco = (d.p / "a.fdb").string();
  const std::string idFb = IdentidadeBancoRecalcImp(fb);
  // Neither the folder x nor the file exists, so the path has to be resolved without needing them
  // on disk.
  fb.Banco = (d.p / "x" / ".." / "a.fdb").string();
  EXPECT_EQ(IdentidadeBancoRecalcImp(fb), idFb);
  const auto pastaPg = PastaRetomadaRecalcImp(d.p, idPg);
  // The folder must come out the same for the same identity, or a later run would not find the
  // files left by an interrupted one.
  EXPECT_EQ(pastaPg, PastaRetomadaRecalcImp(d.p, idPg));
  EXPECT_NE(pastaPg, PastaRetomadaRecalcImp(d.p, idOutra));
  EXPECT_NE(pastaPg, PastaRetomadaRecalcImp(d.p, idFb));
  EXPECT_EQ(pastaPg.string().find("segredo"), std::string::npos);
  // A folder with no identity recorded counts as a mismatch, so its files are not taken for this
  // database's.
  EXPECT_FALSE(IdentidadeConfereRecalcImp(pastaPg, idPg));
  GravarIdentidadeRecalcImp(pastaPg, idPg);
  EXPECT_TRUE(IdentidadeConfereRecalcImp(pastaPg, idPg));
  EXPECT_FALSE(IdentidadeConfereRecalcImp(pastaPg, idOutra));
}

TEST(RecalculoImpostosLista, ProgressFileReadsItsLastLine) {
  PastaTemp d;
  const auto arq = d.p / "Recalc.txt";
  GravarProgressoRecalcImp(arq, 120);
  EXPECT_EQ(LerProgressoRecalcImp(arq), 120);
  GravarProgressoRecalcImp(arq, 250);
  EXPECT_EQ(LerProgressoRecalcImp(arq), 250);
  { std::ofstream(arq, std::ios::trunc) << "3\r\nxx\r\n"; }
  // An unreadable last line gives 0; the reader does not fall back to the 3 before it.
  EXPECT_EQ(LerProgressoRecalcImp(arq), 0);
  { std::ofstream(arq, std::ios::trunc); }
  // An empty file gives no value at all, which is kept apart from 0: a resume from it calculates
  // nothing.
  EXPECT_EQ(LerProgressoRecalcImp(arq), std::nullopt);
}

namespace {

// A list of `n` periods of companies 1 and 2, two competences each company.
TnListaRecalcImp ListaDe(int n) {
  TnListaRecalcImp lista;
  lista.Cabecalho = {"3;5;8", 4, true, "100"};
  for (int i = 1; i <= n; ++i) {
    TnLinhaRecalcImp l = LinhaExemplo();
    l.CodigoEmpresa = i <= n / 2 ? 1 : 2;
    l.CodigoPerCalculo = i;
    // Odd lines are May and even ones June, so company and competence together change from one
    // line to the next.
    l.Compet = pl::EncodeDate(2025, (i % 2) ? 5 : 6, 1);
    lista.Linhas.push_back(l);
  }
  return lista;
}

// It derives from no exception class, so handlers for pl::Exception or std::exception cannot turn
// it into a line's failure, and it leaves the run as an abrupt end would.
struct Queda {};  // the process dies: nothing of the run is tidied up

// Stands in for the real steps and records their calls. The functions returned by Passos hold this
// object's address, so it must stay in place and outlive the run that uses them.
struct Roteiro {
  std::vector<int> periodos;
  std::vector<TnCabecalhoRecalcImp> cabecalhos;
  int ordenacoes = 0, validacoes = 0, pausas = 0;
  // The period at which to fall or cancel; 0 means not at all, since the periods start at 1.
  int quedaEm = 0, cancelaEm = 0;
  std::function<void(int, pl::TDateTime)> validar;
  TnPassosRecalcImpEmp Passos() {
    TnPassosRecalcImpEmp p;
    p.OrdenarEventos = [this] { ++ordenacoes; };
    p.ValidarAcao = [this](int e, pl::TDateTime c) {
      ++validacoes;
      if (validar) validar(e, c);
    };
    p.Calcular = [this](const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& c) {
      // Both exits come before the period is recorded, so periodos holds completed lines only.
      // Returning true tells the run that the user cancelled.
      if (l.CodigoPerCalculo == quedaEm) throw Queda{};
      if (l.CodigoPerCalculo == cancelaEm) return true;
      periodos.push_back(l.CodigoPerCalculo);
      cabecalhos.push_back(c);
      return false;
    };
    p.Pausar = [this] { ++pausas; };
    return p;
  }
};

}  // namespace

TEST(RecalculoImpostosExecucao, InterruptedRunResumesAfterTheLastCompletedLine) {
  PastaTemp d;
  const TnListaRecalcImp lista = ListaDe(250);
  {
    pl::TnAviso aviso;
    Roteiro r;
    r.quedaEm = 121;
    TnExecucaoRecalcImpEmp x(d.p, r.Passos(), aviso);
    EXPECT_THROW(x.Normal(lista), Queda);
    EXPECT_EQ(r.periodos.size(), 120u);
    EXPECT_EQ(r.pausas, 1);
  }
  ASSERT_TRUE(TnExecucaoRecalcImpEmp::PodeContinuar(d.p));
  EXPECT_EQ(LerProgressoRecalcImp(d.p / "Recalc.txt"), 120);
  pl::TnAviso aviso;
  Roteiro r;
  TnExecucaoRecalcImpEmp x(d.p, r.Passos(), aviso);
  // No list is handed over: the lines, employees and corrections come from the files in the
  // folder. Of 250 lines, 250 - 120 = 130 are left.
  x.Continuar();
  ASSERT_EQ(r.periodos.size(), 130u);
  EXPECT_EQ(r.periodos.front(), 121);
  EXPECT_EQ(r.periodos.back(), 250);
  // The same employees and corrections as the first run, and its checks.
  for (const auto& c : r.cabecalhos) EXPECT_EQ(c, lista.Cabecalho);
  EXPECT_EQ(r.ordenacoes, 1);
  // The checks are repeated for the resumed lines, because access may have changed since the first
  // run.
  EXPECT_EQ(r.validacoes, 130);
  EXPECT_EQ(r.pausas, 1);  // after line 200
  EXPECT_EQ(LerProgressoRecalcImp(d.p / "Recalc.txt"), 250);
  // An empty result means there was no error report. Until this call the files remain, even with
  // the last line done.
  EXPECT_EQ(x.Concluir(), "");
  EXPECT_FALSE(std::filesystem::exists(d.p / "Recalc.txt"));
  EXPECT_FALSE(std::filesystem::exists(d.p / "RecalcImpEmp.txt"));
  EXPECT_FALSE(TnExecucaoRecalcImpEmp::PodeContinuar(d.p));
}

TEST(RecalculoImpostosExecucao, CancelledRunLeavesNothingToResume) {
  PastaTemp d;
  pl::TnAviso aviso;
  Roteiro r;
  r.cancelaEm = 40;
  TnExecucaoRecalcImpEmp x(d.p, r.Passos(), aviso);
  x.Normal(ListaDe(250));
  // A cancel differs from a fall: the run ends in an orderly way, with 39 lines done, and Concluir
  // removes the list and the progress.
  EXPECT_TRUE(x.Abortado());
  EXPECT_EQ(r.periodos.size(), 39u);
  x.Concluir();
  EXPECT_FALSE(TnExecucaoRecalcImpEmp::PodeContinuar(d.p));
  EXPECT_FALSE(std::filesystem::exists(d.p / "RecalcImpEmp.txt"));
}

// A stop (Ctrl+C, SIGTERM) in the fourth line ends the run there: no line
// after it runs and none is a failure, the three before it are named; an
// EAbort without a stop asked for is that line's failure and the run goes on.
// Stopped in the sixth, the lines done are named under their own companies
// (lines 1-3 are company 1's, 4-6 company 2's).
TEST(RecalculoImpostosExecucao, AStopEndsTheRunAtItsLineAndNamesTheLinesDone) {
  struct TCaso {
    bool Parada;
    int Linha;
    std::vector<int> Feitas;
    const char* Descricao;
  };
  const TCaso casos[] = {
      {true,
       4,
       {1, 2, 3},
       "3 período(s) de cálculo: empresa 1, períodos 1 (05/2025), 2 (06/2025) e 3 (05/2025)"},
      {false, 4, {1, 2, 3, 5, 6}, nullptr},
      {true,
       6,
       {1, 2, 3, 4, 5},
       "5 período(s) de cálculo: empresa 1, períodos 1 (05/2025), 2 (06/2025) e 3 (05/2025); empresa 2, "
       "períodos 4 (06/2025) e 5 (05/2025)"},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(std::string(k.Parada ? "parada pedida" : "sem parada") + " na linha " +
                 std::to_string(k.Linha));
    PastaTemp d;
    pl::TnAviso aviso;
    Roteiro r;
    TnPassosRecalcImpEmp passos = r.Passos();
    // The recording step is kept so that the replacement can pass the other lines on to it.
    auto calcular = passos.Calcular;
    passos.Calcular = [&](const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& c) {
      if (l.CodigoPerCalculo == k.Linha) {
        if (k.Parada) pl::SolicitarInterrupcao();
        throw pl::EAbort("Processo cancelado pelo usuário.");
      }
      return calcular(l, c);
    };
    TnExecucaoRecalcImpEmp x(d.p, passos, aviso);
    const TnListaRecalcImp lista = ListaDe(6);
    x.Normal(lista);
    // The stop request lives outside the run object, so it would also stop the next case if it
    // were left set. The checks below must therefore rest on what x itself kept.
    pl::LimparInterrupcao();
    EXPECT_EQ(x.Interrompido(), k.Parada);
    EXPECT_EQ(r.periodos, k.Feitas);
    // The report starts with two heading entries. A stop adds none, while a failed line adds one,
    // which gives 3.
    EXPECT_EQ(x.Erros().size(), k.Parada ? 2u : 3u);
    if (k.Parada) {
      EXPECT_EQ(x.Interrupcao(), "Processo cancelado pelo usuário.");
      EXPECT_EQ(x.DescreverCalculadas(lista), k.Descricao);
    }
  }
}

TEST(RecalculoImpostosExecucao, ResumeWithoutProgressOrWithAnEmptyOne) {
  PastaTemp d;
  GravarListaRecalcImp(d.p / "RecalcImpEmp.txt", ListaDe(4));
  EXPECT_FALSE(TnExecucaoRecalcImpEmp::PodeContinuar(d.p));  // only the list
  { std::ofstream(d.p / "Recalc.txt"); }
  // The empty progress file is enough to offer the resume; its content is read later.
  ASSERT_TRUE(TnExecucaoRecalcImpEmp::PodeContinuar(d.p));
  pl::TnAviso aviso;
  Roteiro r;
  TnExecucaoRecalcImpEmp x(d.p, r.Passos(), aviso);
  x.Continuar();
  EXPECT_TRUE(r.periodos.empty());
  x.Concluir();
  EXPECT_FALSE(std::filesystem::exists(d.p / "Recalc.txt"));
  EXPECT_FALSE(std::filesystem::exists(d.p / "RecalcImpEmp.txt"));
}

TEST(RecalculoImpostosExecucao, RefusedCompanyAndCapturedMessagesGoToTheReport) {
  PastaTemp d;
  { std::ofstream(d.p / "RecalcImpEmpErros.txt") << "antigo"; }
  {
    // A run without failures leaves the older report.
    pl::TnAviso aviso;
    Roteiro r;
    TnExecucaoRecalcImpEmp x(d.p, r.Passos(), aviso);
    x.Normal(ListaDe(4));
    // Without failures no report is written, so the older file keeps its text and no path is
    // returned.
    EXPECT_EQ(x.Concluir(), "");
    std::ifstream i(d.p / "RecalcImpEmpErros.txt");
    std::string t;
    std::getline(i, t);
    EXPECT_EQ(t, "antigo");
  }
  pl::TnAviso aviso;
  Roteiro r;
  r.validar = [](int e, pl::TDateTime) {
    if (e == 2) throw pl::Exception("Usuário sem acesso à empresa 2.");
  };
  // The steps must be complete before the run is built, yet one of them calls the run. The pointer
  // breaks that circle and has to be set before Normal.
  TnExecucaoRecalcImpEmp* px = nullptr;
  TnPassosRecalcImpEmp passos = r.Passos();
  auto calcular = passos.Calcular;
  passos.Calcular = [&](const TnLinhaRecalcImp& l, const TnCabecalhoRecalcImp& c) {
    if (l.CodigoPerCalculo == 1) {
      px->AdicionarMensagem("Base de IRRF negativa.--detalhe");
      px->AdicionarMensagem("Evento sem incidência.");
    }
    return calcular(l, c);
  };
  TnExecucaoRecalcImpEmp x(d.p, passos, aviso);
  px = &x;
  x.Normal(ListaDe(4));
  EXPECT_EQ(r.periodos, (std::vector<int>{1, 2}));  // company 2 refused
  // Two heading entries, two messages from period 1 and one refusal for each of company 2's two
  // competences make 6.
  ASSERT_EQ(x.Erros().size(), 6u);
  const std::string tracos(73, '-');
  EXPECT_EQ(x.Erros()[2], "Empresa: 1  Competência: 01/05/2025  Tipo Cálc: 7  Período Cálc: 1 \r\n" + tracos +
                              "Base de IRRF negativa." + tracos + "\r\n");
  EXPECT_NE(x.Erros()[3].find("Evento sem incidência."), std::string::npos);
  EXPECT_EQ(x.Erros()[4], "Empresa: 2  Competência: 01/05/2025  Tipo Cálc: Todos  Período Cálc: Todos \r\n" +
                              tracos + "\r\nUsuário sem acesso à empresa 2.\r\n" + tracos + "\r\n");
  const std::string arq = x.Concluir();
  EXPECT_EQ(arq, (d.p / "RecalcImpEmpErros.txt").string());
  std::ifstream i(arq, std::ios::binary);
  std::string t;
  // The first line is now the new heading, so the report replaced the old text instead of being
  // added after it.
  std::getline(i, t);
  EXPECT_EQ(t, "Erros ocorridos durante o processamento do Recálculo dos Impostos.\r");
  EXPECT_EQ(aviso.TotalAvisos(), 2);
}

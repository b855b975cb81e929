/*
 * Runs the averages base against in-memory cursors, so a test can state month amounts and check
 * the total they lead to. The helpers fill a container with one employee, one union and two
 * events, and a procedure subclass takes its month amounts from a map while the base class closes
 * and stores the averages. The scenario class ties both together: it prepares the container,
 * installs an exception without alternatives and attaches the container to the procedure. A test
 * then sets the amounts, may replace the exception, and runs a base row. Results are read back
 * from the container as event totals or cached averages.
 */
#pragma once
// A small average procedure on an in-memory container: each alternative's
// month amounts are given by the test, and the base does the rest.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "wagecore/averages/nmoxOBaseMedias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace teste_medias {

using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

class TMediaTeste : public TmoxOBaseMedias {
 public:
  using TmoxOBaseMedias::AIdMemCalc;
  using TmoxOBaseMedias::FDadosFerias;
  using TmoxOBaseMedias::FDesconsMenorValor;
  using TmoxOBaseMedias::FDivisorEncontrado;
  using TmoxOBaseMedias::FDivisorTmp;
  using TmoxOBaseMedias::FHorasDiurnas;
  using TmoxOBaseMedias::FHorasNoturnas;
  using TmoxOBaseMedias::FMaior;
  using TmoxOBaseMedias::FMaiorTmp;
  using TmoxOBaseMedias::FMesesMedia;
  using TmoxOBaseMedias::FCompetFinal;
  using TmoxOBaseMedias::FCompetInicial;
  using TmoxOBaseMedias::FVetMedia;
  using TmoxOBaseMedias::FVetMediaTmp;
  using TmoxOBaseMedias::FTotalMed;

  // Month amounts by months of average (0: any alternative).
  std::map<int, std::vector<double>> Montantes;
  // Base rows the frame handed over (util event, kind).
  std::vector<std::pair<int, int>> Linhas;

  // The same kind that Linha passes and TotalTipo reads by default, so the three have to change
  // together.
  int PegarCodigoTipo() override { return 61; }
  bool DesconsiderarMenorValorProporcional() override { return true; }
  void CarregarDadosMedia() override {
    TmoxOBaseMedias::CarregarDadosMedia();
    const auto& det = Container->FcurSindExcecaoMediaDet;
    // The settings come from the detail cursor's current row, so the caller must have positioned
    // it. Without an exception, or with no detail row, union columns 6 and 8 are used instead.
    if (TemExcecao() && det && !det->IsEmpty()) {
      FMesesMedia = std::uint8_t(det->FieldByName("MESESMEDIA")->AsInteger());
      FMaior = std::uint8_t(det->FieldByName("MAIORMEDIA")->AsInteger());
    } else {
      FMesesMedia = std::uint8_t(Sindicato(6));
      FMaior = std::uint8_t(Sindicato(8));
    }
  }
  void CarregarVetorNormal(int ev, int util, int tipo, std::int8_t sinal) override {
    TmoxOBaseMedias::CarregarVetorNormal(ev, util, tipo, sinal);
    // The window starts FMesesMedia months before the current month: March 2024 with 4 months
    // starts in November 2023. It has to be set before the loop, which dates every row from it.
    FCompetInicial = pl::IncMonth(Container->FCompet, -FMesesMedia);
    FCompetFinal = Container->FCompet;
    // Counts the amounts really appended, whatever the configured months say; the reset keeps the
    // previous alternative's count out.
    FDivisorEncontrado = 0;
    auto it = Montantes.find(FMesesMedia);
    // An exact match on the months wins over key 0. If the test gave neither, operator[] inserts
    // an empty list and no month is appended.
    const auto& valores = it != Montantes.end() ? it->second : Montantes[0];
    for (std::size_t i = 0; i < valores.size(); ++i) {
      FVetMedia->Add(std::make_unique<TDadosMedia>(pl::IncMonth(FCompetInicial, int(i)), int(i) + 1, 0, valores[i]));
      ++FDivisorEncontrado;
    }
    // FTotalMed is read after the vector is processed; with the two calls swapped, the total
    // stored would be the one left from before.
    ProcessaVetorMedia(pl::tnMCTpHora, sinal);
    SetarValorVetorMedia(ev, util, tipo, FTotalMed);
  }
  void CalcularTipo(int ref, int util, int tipo, std::int8_t sinal) override {
    // Recorded before the row is handled, so Linhas shows the order in which the frame delivered
    // the rows.
    Linhas.emplace_back(util, tipo);
    CarregarVetor(ref, util, tipo, sinal);
  }
  bool ExecutarInterno(int) override { return true; }
};

// The union cursor: 130 integer columns C0..C129.
inline std::unique_ptr<pl::TnClientDataSet> CursorSindicato(const std::map<int, int>& valores) {
  std::vector<TColuna> colunas;
  // Index and setting number coincide, so {6, 12} lands in C6 and settings not given stay 0. Keys
  // must lie in 0..129, as the indexing below is unchecked.
  for (int i = 0; i < 130; ++i) colunas.push_back({"C" + std::to_string(i)});
  colunas[0].Nome = "CODIGOSIND";
  std::vector<pl::Variant> linha(130, pl::Variant(0));
  linha[0] = 5;
  for (auto [col, v] : valores) linha[std::size_t(col)] = v;
  return Cursor(colunas, {linha}, "CODIGOSIND");
}

// An exception of union 5 for event 100: its settings and alternatives
// (months, greatest, divisor).
struct TExcecao {
  int FormaCalculo = 1;
  // With 2, the greatest count gives way to the full months: (12, 6, 12) yields 12 instead of 6.
  int ConsidMedia = 0;
  std::vector<std::tuple<int, int, int>> Alternativas;
};

// Container of one employee (company 1, contract 7, union 5) with the
// averaged event 100 of procedure `proced` and its base event 200.
inline void PrepararContainer(TCalculoContainer& c, int proced, const std::string& estrutura,
                              const std::map<int, int>& sindicato) {
  c.FCodigoEmpresa = 1;
  c.FCodigoFuncContr = 7;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  c.FDataInicial = c.FCompet;
  c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  c.RegistrarFormulas();
  std::vector<teste_procedimento::TEventoLimite> eventos = {{100, proced, estrutura}, {200, 1, "01.01.01.04"}};
  eventos[1].Descricao = "Horas extras";
  c.FcurEvento = teste_procedimento::CursorEventos(eventos);
  // A cursor of its own over the same events, so moving one does not move the other; FcurEvento is
  // then left on event 100.
  c.FCloneCurEvento = teste_procedimento::CursorEventos(eventos);
  c.FcurEvento->FindKey({pl::Variant(100)});
  c.FcurFuncionario = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOSIND"}, {"C3"}, {"DATAADM", pl::ftDate}},
                             {{1, 7, 5, 0, D(pl::EncodeDate(2010, 1, 4))}});
  c.curSindicato = CursorSindicato(sindicato);
}

inline void Excecao(TCalculoContainer& c, const TExcecao& e) {
  std::vector<std::vector<pl::Variant>> cab, ev, det;
  // Without alternatives the three cursors stay empty, which is how a scenario falls back on the
  // union's settings.
  if (!e.Alternativas.empty()) {
    cab.push_back({5, 1, 0, 0, 0, 0, 0, e.FormaCalculo, e.ConsidMedia});
    ev.push_back({5, 1, 100});
    for (auto [m, g, d] : e.Alternativas) det.push_back({5, 1, m, g, d});
  }
  c.FcurSindExcecaoMedia = Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOMOEDA"}, {"DIACONVERSAO"},
                                   {"TIPOMEDIAVALVAR"}, {"TIPOMEDIAHORAEXT"}, {"DESCMENORVALMEDIA"},
                                   {"FORMACALCULO"}, {"CONSIDMEDIA"}},
                                  cab, "CODIGOSIND;SEQEXCECAOMEDIA");
  c.FcurSindExcecaoMediaEvento =
      Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"CODIGOEVENTO"}}, ev, "CODIGOSIND;CODIGOEVENTO;SEQEXCECAOMEDIA");
  c.FcurSindExcecaoMediaDet =
      Cursor({{"CODIGOSIND"}, {"SEQEXCECAOMEDIA"}, {"MESESMEDIA"}, {"MAIORMEDIA"}, {"DIVMEDIA"}}, det,
             "CODIGOSIND;SEQEXCECAOMEDIA;MESESMEDIA");
}

class TCenarioMedia {
 public:
  explicit TCenarioMedia(int proced = 25, std::string estrutura = "01.01.01.01",
                         std::map<int, int> sindicato = {{6, 12}, {8, 12}}) {
    PrepararContainer(c, proced, estrutura, sindicato);
    Excecao({});
    proc.SetContainer()(&c);
    teste_procedimento::SubstituirPassosExternos(proc.BasePack());
    proc.SetCodigoEvento(100);
    pl::MemCalc()->NovaMemoria();
  }

  void Excecao(const TExcecao& e) { teste_medias::Excecao(c, e); }

  // Runs the base row (100, 200, kind 61) as the procedure's base building does.
  void Linha(std::int8_t sinal = 1) {
    // The order matters: the range positions the exception cursors, the settings are read from
    // their current row, and the vector is built from those settings.
    proc.RangeSindicato(100);
    proc.CarregarDadosMedia();
    proc.CarregarVetor(100, 200, 61, sinal);
  }

  double TotalTipo(int tipo = 61) { return c.EncontrarTipo(100, 0, tipo)->Total; }

  // Gives null when nothing was cached under these months and this acquisition period. The map
  // keeps ownership, so the pointer lasts as long as its entry.
  TMediaAcumulada* Cache(int meses, pl::TDateTime perAquis = 0) {
    TRecMediaCalculada k;
    k.Create(100, 200, meses, perAquis, 0);
    auto it = c.FMediaAcumulada.find(k);
    return it == c.FMediaAcumulada.end() ? nullptr : it->second.get();
  }

  // Declared before proc, which keeps its address, so the container is built first and destroyed
  // last.
  TCalculoContainer c;
  TMediaTeste proc;
};

}  // namespace teste_medias

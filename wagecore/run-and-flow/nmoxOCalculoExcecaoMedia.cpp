// The averages-exception pass: a union's alternative averaging options are
// each calculated for the events of the rule, and each event keeps the option
// with the greatest total for the final walk.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/OrdenarEventos.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

bool Vazio(const std::unique_ptr<pl::TnClientDataSet>& ds) { return !ds || !ds->Active() || ds->IsEmpty(); }

// Restricts a cursor to the rows of the leading key values.
void Restringir(const std::unique_ptr<pl::TnClientDataSet>& ds, const std::string& indice,
                const std::vector<pl::Variant>& chave) {
  // The range has the same key at both ends, so it keeps the rows equal in the leading index
  // fields. The index must be in place first because the range is read against it.
  if (!ds || !ds->Active()) return;
  if (!pl::SameText(ds->GetIndexFieldNames(), indice)) ds->SetIndexFieldNames(indice);
  ds->SetRange(chave, chave);
}

void Liberar(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  if (ds && ds->Active()) ds->CancelRange();
}

int SindicatoFuncionario(const TCalculoContainer& c) {
  const pl::TnClientDataSet* f = c.FcurFuncionario.get();
  // Returns 0 for no employee row, too few columns or a null union.
  if (f == nullptr || !f->Active() || f->IsEmpty() || f->Eof() || f->FieldCount() <= 3) return 0;
  return f->Fields(3)->IsNull() ? 0 : f->Fields(3)->AsInteger();
}

}  // namespace

bool TmoxOCalculo::TemExcessaoMedia() {
  TCalculoContainer& c = *FContainer;
  if (Vazio(c.FcurSindExcecaoMediaEvento)) return false;
  const int sind = SindicatoFuncionario(c);
  // The search moves this cursor and leaves it on the matching row, so later users must position
  // it themselves.
  pl::TnClientDataSet& ds = *c.FcurSindExcecaoMediaEvento;
  for (ds.First(); !ds.Eof(); ds.Next())
    if (ds.Fields(0)->AsInteger() == sind) return true;
  return false;
}

std::string TmoxOCalculo::MontarDescricaoMemoriaNaoUtilizada(int opcao) {
  return "Opção de média não utilizada: " + std::to_string(opcao) + " meses";
}

void TmoxOCalculo::ReprocessarEventosDeMedias() {
  TCalculoContainer& c = *FContainer;
  c.FCalculandoMaiorMedia = true;
  {
  // Ends the trial state when the block closes, also on an exception. It lifts the three ranges
  // and then clears the trial results, which must happen before
  // AjustarMediaAcumuladaParaNaoUtiliza and the final walk.
  struct TFim {
    TCalculoContainer& c;
    ~TFim() {
      c.FCalculandoMaiorMedia = false;
      Liberar(c.FcurSindExcecaoMedia);
      Liberar(c.FcurSindExcecaoMediaEvento);
      Liberar(c.FcurSindExcecaoMediaDet);
      try {
        c.LimparDadosParaReprocessar();
      } catch (...) {
      }
    }
  } fim{c};

  const int sind = SindicatoFuncionario(c);
  auto& regras = c.FcurSindExcecaoMedia;
  auto& eventos = c.FcurSindExcecaoMediaEvento;
  auto& opcoes = c.FcurSindExcecaoMediaDet;
  // The field name is evaluated before Restringir can test the pointer, which is why the pointer
  // is tested here too.
  Restringir(regras, regras ? regras->Fields(0)->FieldName() : std::string(), {pl::Variant(sind)});
  c.FIndiceMediaPorEvento.clear();
  FMemoriasExcecaoMedia.clear();
  FTotaisExcecaoMedia.clear();
  if (!Vazio(regras)) {
  regras->First();
  // The events are limited by union only, not by rule, so each loop over them compares column 1
  // with the current rule.
  Restringir(eventos, eventos->Fields(0)->FieldName(), {regras->Fields(0)->AsVariant()});
  const bool memoria = c.FUtilMemCalc;

  for (regras->First(); !regras->Eof(); regras->Next()) {
    const int linhaRegra = regras->RecNo();
    const int regra = regras->Fields(1)->AsInteger();
    // Totals and memory blocks belong to one rule; without this reset its options would compete
    // with those of the rule before.
    FMemoriasExcecaoMedia.clear();
    FTotaisExcecaoMedia.clear();
    FRegraExcecaoMedia = regra;
    Restringir(opcoes, opcoes->Fields(0)->FieldName() + ";" + opcoes->Fields(1)->FieldName(),
               {regras->Fields(0)->AsVariant(), pl::Variant(regra)});
    if (!Vazio(opcoes)) {
      for (opcoes->First(); !opcoes->Eof(); opcoes->Next()) {
        const int linha = opcoes->RecNo();
        // Each option is tried on all events of the rule. The trial may move the option cursor, so
        // its row is restored before Next.
        CalcularEventosExcecao(opcoes->Fields(2)->AsInteger());
        if (opcoes->RecNo() != linha) opcoes->SetRecNo(linha);
      }
    }
    // The choice is made per rule, from the summed total, and applied to each of its events. A
    // rule without options stores -1.
    const int melhor = MaiorSeq();
    for (eventos->First(); !eventos->Eof(); eventos->Next()) {
      if (eventos->Fields(1)->AsInteger() != regra) continue;
      const int evento = eventos->Fields(2)->AsInteger();
      c.FIndiceMediaPorEvento[evento] = melhor;
      if (!memoria) continue;
      for (auto it = FMemoriasExcecaoMedia.begin(); it != FMemoriasExcecaoMedia.end();) {
        if (it->first.CodigoEvento == evento && it->first.MesesMedia == melhor) {
          // The winning option's trial block is dropped because the final walk calculates that
          // event again. What remains in the list are the rejected options, which is what
          // TransfereMemoriasNaoUtilizadas expects.
          pl::MemCalc()->ExcluirMemCalculo(it->second);
          it = FMemoriasExcecaoMedia.erase(it);
        } else {
          ++it;
        }
      }
    }
    if (regras->RecNo() != linhaRegra) regras->SetRecNo(linhaRegra);
    TransfereMemoriasNaoUtilizadas();
  }
  }
  FMemoriasExcecaoMedia.clear();
  FTotaisExcecaoMedia.clear();
  }  // restrictions lifted, data cleared for the final walk
  // The container marks the accumulated averages no option kept.
  c.AjustarMediaAcumuladaParaNaoUtiliza();
}

void TmoxOCalculo::CalcularEventosExcecao(int opcao) {
  TCalculoContainer& c = *FContainer;
  auto& eventos = c.FcurSindExcecaoMediaEvento;
  auto& opcoes = c.FcurSindExcecaoMediaDet;
  pl::TnClientDataSet* clone = c.FCloneCurEvento.get();
  // Columns that the options cursor does not have read as 0; both values only complete the key of
  // the memory block.
  const int maior = opcoes->FieldCount() > 3 ? opcoes->Fields(3)->AsInteger() : 0;
  const int divisor = opcoes->FieldCount() > 4 ? opcoes->Fields(4)->AsInteger() : 0;
  double total = 0;
  const int linhaEventos = eventos->RecNo();
  for (eventos->First(); !eventos->Eof(); eventos->Next()) {
    if (eventos->Fields(1)->AsInteger() != FRegraExcecaoMedia) continue;
    const int evento = eventos->Fields(2)->AsInteger();
    // An event absent from the cloned event list is skipped and adds nothing to the option's
    // total.
    if (clone == nullptr || !clone->Active() || !clone->Locate("CODIGOEVENTO", pl::Variant(evento))) continue;
    const int proced = clone->FieldByName("CODIGOPROCED")->AsInteger();
    const std::string estrut = clone->FieldByName("CODIGOESTRUT")->AsString();
    const int linha = eventos->RecNo();
    ExecutarEvento(evento, TnOrdenarEventos::SequenciaEvento(evento, proced, estrut), proced);
    if (eventos->RecNo() != linha) eventos->SetRecNo(linha);
    if (c.FUtilMemCalc) {
      pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
      const int bloco = m.AddBranco(evento);
      FMemoriasExcecaoMedia.emplace_back(TKeyEvento().Create(evento, opcao, maior, divisor), bloco);
      // The lines just written for the event move under the trial block, then the original is
      // deleted. Zeroing IdEvento keeps the next event from taking the same lines again.
      if (m.IdEvento != 0 && m.Linha(m.IdEvento) != nullptr) {
        m.TransferirDados(m.IdEvento, bloco);
        m.ExcluirMemCalculo(m.IdEvento);
        m.IdEvento = 0;
      }
    }
    TDadosEvento* calculado = nullptr;
    // The difference counts with the value: 900 plus a difference of 50 adds 950.
    if (c.GetEvento(evento, calculado)) total += calculado->Valor + calculado->DiferencaValor;
  }
  if (linhaEventos > 0) eventos->SetRecNo(linhaEventos);
  // A repeated option replaces its earlier total, so MaiorSeq sees one entry per option.
  for (auto& [seq, t] : FTotaisExcecaoMedia)
    if (seq == opcao) {
      t = total;
      return;
    }
  FTotaisExcecaoMedia.emplace_back(opcao, total);
}

int TmoxOCalculo::MaiorSeq() {
  int melhor = -1;
  double maior = 0;
  bool primeira = true;
  for (const auto& [seq, total] : FTotaisExcecaoMedia) {
    // The first entry is taken whatever its value, so negative totals can win. The strict
    // comparison keeps the earlier option on a tie: totals 900, 950 and 950 for options 12, 6 and
    // 3 give 6. An empty list gives -1.
    if (primeira || total > maior) {
      melhor = seq;
      maior = total;
      primeira = false;
    }
  }
  return melhor;
}

void TmoxOCalculo::TransfereMemoriasNaoUtilizadas() {
  TCalculoContainer& c = *FContainer;
  const int simulado = c.FSimulado;
  // In other modes the rejected blocks are not regrouped.
  if (simulado < 3 || simulado > 5 || !c.FUtilMemCalc) return;
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  for (auto it = FMemoriasExcecaoMedia.begin(); it != FMemoriasExcecaoMedia.end();) {
    const int evento = it->first.CodigoEvento;
    auto escolhida = c.FIndiceMediaPorEvento.find(evento);
    if (escolhida != c.FIndiceMediaPorEvento.end() && escolhida->second == it->first.MesesMedia) {
      ++it;
      continue;
    }
    int bloco = 0;
    if (auto b = m.IdNaoUtilizadasPorEvento.find(evento); b != m.IdNaoUtilizadasPorEvento.end())
      bloco = b->second;
    // All rejected options of an event share one block, which is created again if its line no
    // longer exists.
    if (bloco == 0 || m.Linha(bloco) == nullptr) {
      bloco = m.AddBranco(evento);
      m.IdNaoUtilizadasPorEvento[evento] = bloco;
    }
    // Each rejected option gets its own titled line. The contents must be transferred before the
    // trial block is deleted.
    const int linha = m.AddMemCalc(evento, MontarDescricaoMemoriaNaoUtilizada(it->first.MesesMedia), 0, 0, bloco);
    m.TransferirDados(it->second, linha);
    m.ExcluirMemCalculo(it->second);
    it = FMemoriasExcecaoMedia.erase(it);
  }
}

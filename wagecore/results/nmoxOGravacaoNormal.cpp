/*
 * Prepares the rows of a payroll recording: it settles whether an event is recorded, spreads its
 * class-type shares into the key layout of the calculation in progress, and numbers apportionment
 * rows. The calculation type and flags in the container pick one layout, and both the column list
 * and the row values follow from that choice, so the two must change together. Rows are only added
 * to the caller's block here; flushing it is left to the caller.
 */
#include "wagecore/results/nmoxOGravacaoNormal.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Nmoxmaps.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxOGravacaoCalculo.h"

void AjustarEventoAntesGravar(TDadosEvento& evento) {
  const int codigo = evento.CodigoEvento;
  const bool zeraNegativo = (codigo >= 5041 && codigo <= 5043) || (codigo >= 5080 && codigo <= 5082);
  if (zeraNegativo && evento.Valor < 0) {
    evento.Valor = 0;
    evento.Gravar = false;
  }
  // The value is left intact, so later steps can still read it from the event.
  if (codigo >= 12000) evento.Gravar = false;
}

// The order of the tests matters: a vacation receipt calculated inside a termination has a
// termination type, yet must fall through to Ferias.
TnBlocoTipoAula EscolherBlocoTipoAula(const TCalculoContainer& c) {
  const int tipo = c.FCodigoTipoCalc;
  if (c.FCalculandoResilicao) return TnBlocoTipoAula::Resilicao;
  if ((tipo == tncfRescisao || tipo == tncfRescisaoCompl) && !c.FCalculandoReciboFeriasResc)
    return TnBlocoTipoAula::Rescisao;
  if (tipo == tncfFerias || tipo == tncfFeriasColet || c.FCalculandoReciboFeriasResc) return TnBlocoTipoAula::Ferias;
  // Relies on the intermittent types being contiguous in the enum.
  if (tipo >= tncfIntermitenteMensal && tipo <= tncfIntermitenteAdiant) return TnBlocoTipoAula::Intermitente;
  return TnBlocoTipoAula::Normal;
}

// Three columns, the key, then six more: 10 in all for Normal, 12 for Ferias. GravarEventoTipoAula
// pushes its values in this same order.
std::string ColunasEventoTipoAula(TnBlocoTipoAula bloco) {
  std::string chave;
  switch (bloco) {
    case TnBlocoTipoAula::Resilicao: chave = "ResilicaoSeq"; break;
    case TnBlocoTipoAula::Rescisao: chave = "Complementar"; break;
    case TnBlocoTipoAula::Ferias: chave = "DataInicial, DataInicialFerias, SeqReciboFerias"; break;
    case TnBlocoTipoAula::Intermitente: chave = "CodigoConvocacao, SeqReciboIntermitente, Compet"; break;
    case TnBlocoTipoAula::Normal: chave = "CodigoPerCalculo"; break;
  }
  return "CodigoEmpresa, CodigoFuncContr, SEQ, " + chave +
         ", CodigoEvento, CodigoProfTipoAula, BaseEvento, ReferEvento, ValorEvento, OrigemDado";
}

void GravarEventoTipoAula(TCalculoContainer& c, pl::TCommandInsert& bloco, int codigoEvento, pl::TnDMConexao* con) {
  const TnBlocoTipoAula tipoBloco = EscolherBlocoTipoAula(c);
  for (const auto& parte : c.FEventoCalculadoProf) {
    if (parte->CodigoEvento != codigoEvento) continue;
    // Both must be exactly zero: base 0 with value 5 is still written, while a reference alone
    // does not keep the share. Skipping before the sequence call avoids using up a number.
    if (tipoBloco == TnBlocoTipoAula::Normal && parte->Base == 0 && parte->Valor == 0) continue;
    std::vector<pl::Variant> linha{c.FCodigoEmpresa, c.FCodigoFuncContr,
                                   static_cast<long long>(pl::PegarProximaSequence("GEN_SEQCALCULOPROF", 1, con))};
    switch (tipoBloco) {
      case TnBlocoTipoAula::Resilicao:
      case TnBlocoTipoAula::Rescisao:
        linha.emplace_back(static_cast<int>(c.FRescisaoComplementar));
        break;
      case TnBlocoTipoAula::Ferias: {
        // The receipt cursor must already stand on the receipt being recorded.
        const auto& rf = *c.curReciboFerias;
        linha.push_back(pl::Variant::FromDate(pl::DateOf(rf.FieldByName("DataInicial")->AsDateTime())));
        linha.push_back(pl::Variant::FromDate(pl::DateOf(rf.FieldByName("DataInicialFerias")->AsDateTime())));
        linha.emplace_back(rf.FieldByName("SeqReciboFerias")->AsInteger());
        break;
      }
      case TnBlocoTipoAula::Intermitente:
        linha.emplace_back(MapReciboIntermitente->CodigoConvocacao->AsInteger());
        linha.emplace_back(MapReciboIntermitente->SeqReciboIntermitente->AsInteger());
        linha.push_back(pl::Variant::FromDate(pl::DateOf(MapReciboIntermitente->Compet->AsDateTime())));
        break;
      case TnBlocoTipoAula::Normal:
        linha.emplace_back(c.FCodigoPerCalc);
        break;
    }
    linha.emplace_back(codigoEvento);
    linha.emplace_back(parte->CodigoProfTipoAula);
    // The base keeps nine decimals, reference and value two.
    linha.emplace_back(pl::RoundValor(parte->Base, 9));
    linha.emplace_back(pl::RoundValor(parte->Referencia, 2));
    linha.emplace_back(pl::RoundValor(parte->Valor, 2));
    linha.push_back(pl::Variant::Null());
    bloco.AddValues(linha);
  }
}

// Expects rows grouped by event: events 10, 10, 12 get 1, 2, 1, but a later return to 10 would
// restart at 1.
int ProximaSeqRateio(int seqAnterior, int eventoAnterior, int codigoEvento) {
  return codigoEvento == eventoAnterior ? seqAnterior + 1 : 1;
}

const char* const kColunasCalculoEvento =
    "CodigoEmpresa, CodigoFuncContr, CodigoPerCalculo, CodigoEvento, BaseEvento, ReferEvento, ValorEvento, "
    "OrigemDado, CodigoUsuario, DataHoraLcto";

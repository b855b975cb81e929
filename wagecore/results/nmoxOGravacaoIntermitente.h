#pragma once
// Recording of an intermittent-work receipt (calculation type 40): its
// events with their class-type shares, differences and memory, the days
// worked in the convocation with their minutes, the apportioned parts, then
// the alimony, health plan, IRRF and debit; and the launched entries the
// calculation did not produce.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Enums.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;
class TDadosEvento;
struct TnBlocosGravacao;

// The blocks of the intermittent recording, made by the first receipt of a run.
struct TnBlocosIntermitente {
  explicit TnBlocosIntermitente(pl::TTipoCon tipoCon);
  pl::TCommandInsert IntermitenteEvento;
  pl::TCommandInsert EventoTipoAulaIntermitente;
  pl::TCommandInsert DiaTrabIntermitente;
  pl::TCommandInsert DiaTrabIntermitenteDet;
  void Limpar();
};

// Structures whose reference is worked hours.
bool ConfereEstruturaParaCalcular(std::string_view codigoEstrut);

// What the intermittent recording asks of the calculation. A step left
// empty raises "não disponível ainda" when it is reached.
struct TnApoioGravacaoIntermitente {
  int CodigoUsuario = 0;
  pl::TDateTime DataHora = 0;
  bool InsPensaoJud = false;
  bool InsPlanoSaude = false;

  std::function<void(int codigoOutEmp)> CalcularINSSEmpIntermitente;
  std::function<void(TDadosEvento&, TDadoIRRF&)> AcumularIRRF;
  std::function<void(TDadosEvento&, TDadoDebitoFolha&)> AcumularDebitoFolha;
  std::function<void(TDadosEvento&)> AtualizarContrSind;
  std::function<void()> AtualizarHistoricoCalculoIntermitente;
  std::function<void(bool)> GravarPensaoJud;
  std::function<void(bool)> GravarPlanoSaude;
  std::function<void(double base, double valor, int tipoIRRF, int origem)> GravarIRRF;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolha;
  std::function<void(int empresa, const std::string& mensagem)> AtualizarEtapaCalcAutoComAdvertencia;
};

// Records the intermittent receipt in hand (the receipt cursor stands on
// it). Nothing in the pass without processes. Failures raise with
// "Inserção dados Intermitente erro: "; the rows already written stay in the
// caller's transaction for it to roll back.
void GravarIntermitente(TCalculoContainer& c, TnBlocosIntermitente& inter, TnBlocosGravacao& blocos,
                        TnApoioGravacaoIntermitente& apoio, pl::TnDMConexao* con = nullptr);

#pragma once
// Recording of one vacation receipt: its events in FeriasEvento with their
// class-type shares, differences and memory, then the advances, alimony,
// health plan, IRRF, debit and the vouchers of the bonus and of the debit
// split; and the launched entries the calculation did not produce.
#include <functional>

#include "platform/core/Enums.h"
#include "platform/db/builders/BlockCommand.h"
#include "wagebase/payroll-records/TiposFolha.h"
#include "wagecore/calculation-input/nMoxCalculoRecord.h"

namespace pl {
class TnDMConexao;
}

class TCalculoContainer;
class TDadosEvento;
struct TnBlocosGravacao;

// Columns of the vacation-event and vacation class-type blocks.
extern const char* const kColunasFeriasEvento;

// The blocks of the vacation recording, made by the first receipt of a run.
struct TnBlocosFerias {
  explicit TnBlocosFerias(pl::TTipoCon tipoCon);
  pl::TCommandInsert FeriasEvento;
  pl::TCommandInsert EventoTipoAulaFerias;
};

// What the vacation recording asks of the calculation. A step left empty
// raises "não disponível ainda" when it is reached.
struct TnApoioGravacaoFerias {
  int CodigoUsuario = 0;
  pl::TDateTime DataHora = 0;
  bool InsPensaoJud = false;
  bool InsPlanoSaude = false;

  std::function<void(TDadosEvento&, TDadoIRRF&)> AcumularIRRF;
  std::function<void(TDadosEvento&, TDadoDebitoFolha&)> AcumularDebitoFolha;
  std::function<void(TDadosEvento&)> AtualizarContrSind;
  std::function<void()> GravarHistoricoDeCalculo;
  std::function<void(bool)> GravarPensaoJud;
  std::function<void(bool)> GravarPlanoSaude;
  std::function<void(double base, double valor, int tipoIRRF, int origem)> GravarIRRF;
  std::function<void(TDadoDebitoFolha&)> GravarDebitoFolha;
  std::function<void(const TInsertVale&)> GravarParcelaVale;
  std::function<void(int empresa, const std::string& mensagem)> AtualizarEtapaCalcAutoComAdvertencia;
};

// Records the vacation receipt in hand. Nothing in the pass without
// processes. Failures raise with "Inserção dados férias erro: "; the rows
// already written stay in the caller's transaction.
void GravarFerias(TCalculoContainer& c, TnBlocosFerias& ferias, TnBlocosGravacao& blocos,
                  TnApoioGravacaoFerias& apoio, pl::TnDMConexao* con = nullptr);

#pragma once
// Records that the DCTFWeb consultation passes between its steps: the
// contribution group of a code, partial sums of one category and the
// parameters of one run.
#include <cstdint>
#include <string>

#include "platform/core/Variant.h"

// Contribution group of a DCTFWeb code: 0 none, 1 insured persons,
// 2 employer, 3 other entities and funds.
struct TRecordGrupo {
  std::int32_t Codigo = 0;
  std::string Descricao;
  void Limpar() {
    Codigo = 0;
    Descricao.clear();
  }
};

// Sums over the S-5011 remuneration rows of one category.
struct TRecordValoresSestSenat {
  double VrCalcSest = 0, VrDescSenat = 0, VrCalcSenat = 0, VrSalFam = 0, VrSalMat = 0;
  void Limpar() { *this = TRecordValoresSestSenat{}; }
};

// The system's side of one output row of a consultation by category.
struct TRecordValoresCategoria {
  double VlrOriginal = 0, VlrExclusao = 0, VlrSuspensao = 0, VlrParcelamento = 0, VlrCompesacao = 0,
         VlrSalFamilia = 0, VlrMaternidade = 0, VlrRetencao = 0, VlrPagamento = 0, VlrSaldoPagar = 0;
  void Limpar() { *this = TRecordValoresCategoria{}; }
};

// From the FPAS rate table: the rate of the entity whose column bears the
// first four digits of a code, and the table's total rate.
struct TRecordAliquotaTerceiros {
  double AliquotaEntidade = 0, AliquotaTotal = 0;
  void Limpar() { *this = TRecordAliquotaTerceiros{}; }
};

// Parameters of one consultation run, filled by the screen.
struct TParamsDCTFweb {
  std::string Empresas, ContratoFuncionarios, ContratoTerceiros, ModoExibicao;
  pl::TDateTime DataInicial = 0, DataFinal = 0;
  std::uint16_t IndApuracao = 0;  // 1 monthly, 2 annual
  bool AtualizarRetorno = false, EhSoTrabalhador = false;
};

#pragma once
// Banco do Brasil payment spreadsheet (bank 1, layout 20001): a workbook
// "BRASIL" + day and month of the run + ".xlsx" with a caption row and one
// row per payee, ordered by CPF: CPF "123456789-01", agency with its digit,
// account with its digit, amount. No payee: no workbook and no message.
#include <string>
#include <vector>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportBrasilPlanilha : public TmoxOExportBase {
 public:
  struct TnLinha {
    std::string Cpf;
    std::string Agencia;
    std::string ContaCorrenteComDv;
    std::string Valor;
  };

  void Executar() override;
  std::string GravarPlanilha(const TArqSal& dados);
  std::string NomeArquivo() const;
  std::vector<TnLinha> CopiarDadosDatasetLocal(const TArqSal& dados) const;
};

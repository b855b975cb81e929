#pragma once
// Itaú payment spreadsheet (bank 341, layout 10341): a workbook "ITAU" +
// day and month of the run + ".xlsx" with one row per payee, ordered by CPF:
// agency, account, account digit, name, CPF, payment purpose and amount. No
// payee: no workbook and no message.
#include <string>
#include <vector>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOExportItauPlanilha : public TmoxOExportBase {
 public:
  struct TnLinha {
    int Agencia = 0;
    std::string ContaCorrente;
    std::string DigitoOuDac;
    std::string Nome;
    std::string Cpf;
    int Finalidade = 0;
    std::string Valor;
  };

  void Executar() override;
  // Writes the workbook of the payment data and adds the run's notices;
  // returns its full name, or "" when nothing was written.
  std::string GravarPlanilha(const TArqSal& dados);
  std::string NomeArquivo() const;
  // The rows, ordered by the CPF text.
  std::vector<TnLinha> CopiarDadosDatasetLocal(const TArqSal& dados) const;
  // Payment purpose of the payee at `indice`.
  int BuscarFinalidadePagamento(const TArqSal& dados, int indice) const;
};

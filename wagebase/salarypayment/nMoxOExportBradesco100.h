#pragma once
// Bradesco payslip file, 100 positions (bank 237 layout 40237): a company
// header, per payee a payslip header and its printed lines of 40 characters
// (title, company, CNPJ, employee data, column titles, one line per event,
// totals) and a file trailer. The Sicoob file of 100 positions has the same
// design with its own header fields.
#include <string>

#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TArqSal;

// The two banks' variants of the 100-position payslip file.
enum class THolerite100 { Bradesco, Sicoob };

// Writes the 100-position payslip file of the payment data for the
// exporter's parameters; returns its full name. Raises (leaving no file)
// when a value does not fit its place.
std::string GravarHolerite100(const TmoxOExportBase& exp, const TArqSal& dados, THolerite100 variante);
// Full name of the file: the folder and the company's inscription + ".txt".
std::string NomeArquivoHolerite100(const TmoxOExportBase& exp, const TArqSal& dados);
// Runs the export: gathers the payees with events and writes the file,
// reporting through the exporter's notices.
void ExecutarHolerite100(TmoxOExportBase& exp, THolerite100 variante);

class TmoxOExportBradesco100 : public TmoxOExportBase {
 public:
  void Executar() override;
  std::string GravarArquivo(const TArqSal& dados) {
    return GravarHolerite100(*this, dados, THolerite100::Bradesco);
  }
  std::string NomeArquivo(const TArqSal& dados) const { return NomeArquivoHolerite100(*this, dados); }

  // The payslip kind of the company header ("" when none).
  static std::string TipoComprovante(int ACodigoTipoCalc, int ATipoExportacao);
  // "C" earnings (1, 2, 5), "D" deductions (3, 4, 6), "?" kind 7, else blank.
  static char TipoEvento(int ATipoEvento);
};

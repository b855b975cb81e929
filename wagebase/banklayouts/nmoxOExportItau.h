#pragma once
// Itaú salary credit file (bank 341, its own 240-position layout): file
// header, one batch per payment-type and operation code, a segment A per
// payee, batch trailers and the file trailer. With payslips, an employee
// paid from a calculation or a vacation receipt, credited in an Itaú checking
// account in the salaries service, also gets, after its segment A, a summary
// (segment D), its earnings and deductions (segments E, four items each)
// and, for vacations, the vacation dates (segment F).
#include <string>
#include <vector>

#include "wagebase/salarypayment/nMoxOEventosTotais.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOMascEvento;
class TnArquivoLeiaute;

class TmoxOExportItau : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  // "ITAU", day and month of the generation date, ".txt".
  std::string NomeArquivo(const TArqSal& dados) const;

  // CodigoTipoCalc of the calculation period (0 when it has no row).
  virtual int PegarCodigoTipoCalc(int codigoEmpresa, int codigoPerCalculo) const;
  // Payslip purpose of a payee: "HP03" for calculation types 20 and 21 of
  // a calculation, "HP01" for other calculations, "HP02" for vacations.
  static std::string PegarFinalidade(int tipoCalc, const std::string& origem);
  // Batch purpose code by the calculation type.
  static std::string FinalidadeLote(int tipoCalc, const std::string& gerarValor);
  // The payee's own detail purpose code.
  std::string FinalidadeFavorecido(const TRegE& r) const;

  // Whether a payee of that service type and form code gets payslip
  // segments: only an employee ("F") in the salaries service (30) credited in
  // an Itaú checking account (01).
  static bool ComHolerite(const std::string& servico, const std::string& forma, const TRegE& r);

  // The items of the segment E records of one list of events, four to a
  // record: description without accents in 23, the reference right-aligned
  // in 7, 5 blanks, the value in cents in 15; an event with details has
  // value 0 and its details follow it.
  static std::vector<std::string> GerarRegE(const TnListaEventos& lista, TmoxOMascEvento& mascara,
                                            int codigoFuncContr);

 private:
  // Segments D, E and F of a payee; the records written.
  int GravarHolerite(TnArquivoLeiaute& arq, const TArqSal& dados, const TRegE& r, TnMoxOEventosTotais& totais,
                     TmoxOMascEvento& mascara, int lote, int sequencia);
};

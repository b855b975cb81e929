#pragma once
// Itaú 240-position salary credit file with payslip segments (bank 341,
// layout 20341): file header, batches of consecutive payees with the same
// service type and form code, a segment A per payee and, with payslips, the
// payee's summary (segment D), event lines (segments E, four entries each)
// and vacation periods (segment F); batch trailers and the file trailer.
//
// The variant without ISPB (layout 40341) derives from it: other inscription,
// service type, form code, batch grouping, segment A purposes and event
// entries; the rest of the file is the same.
#include <string>
#include <vector>

#include "wagebase/banklayouts/LeiauteCredito.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

class TmoxOMascEvento;
class TnArquivoLeiaute;

class TmoxOExportItauDescEvento : public TmoxOExportBase {
 public:
  void Executar() override;
  // Writes the file of the payment data and adds the run's notices; returns
  // the file's full name.
  std::string GravarArquivo(const TArqSal& dados);
  // "ITAU", day and month of the generation date, ".txt".
  std::string NomeArquivo(const TArqSal& dados) const;

  // CodigoTipoCalc of the calculation period (0 when it has no row).
  virtual int PegarCodigoTipoCalc(int codigoEmpresa, int codigoPerCalculo) const;
  // Payslip purpose of segment A: "HP03" for a calculation of type 20 or 21,
  // "HP01" for other calculations, "HP02" for vacations, "" otherwise.
  static std::string PegarFinalidade(int tipoCalc, const std::string& origem);
  // Payment-kind code of segment A (with instruction code "1707").
  static std::string CodigoTipoPagamento(const TRegE& r, bool comPensao);
  // Payslip code of the batch header by the calculation type.
  static std::string CodigoHoleriteLote(int tipoCalc, const std::string& gerarValor);

  // The entries of the segment E records of one list of events, four to a
  // record (the last record may hold fewer): the reference, a hyphen and the
  // description in 30 (cut to 29), 5 blanks and the value in cents in 15 (15
  // zeros for an event with detail lines, which follow it as entries).
  virtual std::vector<std::string> GerarRegE(const TnListaEventos& lista, TmoxOMascEvento& mascara,
                                             int codigoFuncContr) const;

  // Service type and form code of a payee: an employee's salary and an
  // alimony beneficiary's credit in the salary service (30), also by DOC or
  // TED to another bank, a savings account and a third party in the
  // suppliers' service (20); account type 3 by DOC ("03") only before
  // 01/03/2024 under the TED threshold, else TED ("41").
  virtual std::string TipoServicoFavorecido(const TRegE& r, const TArqSal& dados) const;
  virtual std::string FormaFavorecido(const TRegE& r, const TArqSal& dados) const;
  // DOC purpose (218-219) and TED purpose (220-224) of a service type:
  // dividends (10: only the variant without ISPB, under the process's
  // directors'-dividends switch, which no screen or setting turns on),
  // salaries (30), suppliers (any other).
  static std::string FinalidadeDocDoServico(const std::string& servico);
  static std::string FinalidadeTedDoServico(const std::string& servico);

 protected:
  // The batches, given each payee's service type + form code: runs of
  // consecutive payees with the same service type and form code.
  virtual std::vector<TnLoteCredito> Lotes(const std::vector<std::string>& chaves) const;
  virtual int TipoInscricao(const TArqSal& dados) const { return dados.TipoInscr; }
  virtual std::string NumeroInscricao(const TArqSal& dados) const { return dados.InscrFederal; }
  // Time of the file header: 01:01:01 in test mode.
  virtual pl::TDateTime HoraCabecalho() const;
  // Positions 218-219 and 220-224 of segment A for a payee of that service
  // type and form code: an alimony beneficiary ("P") by DOC "13", by TED
  // "00101"; the employee's status "21" (with payslips) only where
  // ComHolerite holds.
  virtual std::string FinalidadeDoc(const std::string& servico, const std::string& forma,
                                    const TRegE& r) const;
  virtual std::string FinalidadeTed(const std::string& servico, const std::string& forma,
                                    const TRegE& r) const;
  // Whether a payee gets payslip segments (D, E, F) and the status: only an
  // employee ("F") in the salaries service (30) credited in an Itaú checking
  // account (01).
  static bool ComHolerite(const std::string& servico, const std::string& forma, const TRegE& r);
  // Loads the payslip of a payee (origin "C" or "F") into the builder.
  virtual void CarregarHolerite(TnMoxOEventosTotais& totais, const TRegE& r);
  virtual const char* NomeLeiaute() const { return "Itaú 240 com holerite"; }

 private:
  // Segments D, E and F of a payee; the records written.
  int GravarHolerite(TnArquivoLeiaute& arq, const TArqSal& dados, const TRegE& r, TnMoxOEventosTotais& totais,
                     int lote, int sequencia);
};

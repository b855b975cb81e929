#pragma once
// Itaú 240-position salary credit file without ISPB (bank 341, layout
// 40341): the file of the layout with payslip segments, with the
// establishment's inscription by the inscription rules, the service
// identification as service type for directors' dividends (also for account
// type 3; only under the process's directors'-dividends switch, which no
// screen or setting turns on), and event entries laid out description first. Every payee goes
// into the batch of its own service type and form code, the batches in the
// order their keys first appear.
#include "wagebase/banklayouts/nmoxOExportItauDescEvento.h"

class TmoxOExportItauSemISPB : public TmoxOExportItauDescEvento {
 public:
  // The description without accents in 23, the reference right-aligned in 7,
  // 5 blanks and the value in 15.
  std::vector<std::string> GerarRegE(const TnListaEventos& lista, TmoxOMascEvento& mascara,
                                     int codigoFuncContr) const override;
  std::string TipoServicoFavorecido(const TRegE& r, const TArqSal& dados) const override;
  std::string FormaFavorecido(const TRegE& r, const TArqSal& dados) const override;

 protected:
  std::vector<TnLoteCredito> Lotes(const std::vector<std::string>& chaves) const override;
  int TipoInscricao(const TArqSal& dados) const override;
  std::string NumeroInscricao(const TArqSal& dados) const override;
  pl::TDateTime HoraCabecalho() const override;
  std::string FinalidadeDoc(const std::string& servico, const std::string& forma,
                            const TRegE& r) const override;
  std::string FinalidadeTed(const std::string& servico, const std::string& forma,
                            const TRegE& r) const override;
  const char* NomeLeiaute() const override { return "Itaú 240 sem ISPB"; }
};

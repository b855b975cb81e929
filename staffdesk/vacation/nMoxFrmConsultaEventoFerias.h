#pragma once
// The result frames of the events queries that simulate a calculation: the
// employees, the events of each (detail by contract) and the months of each
// average (detail by contract and event), as three in-memory tables. The
// vacation and 13th-salary frames differ only in their employee table.
#include <functional>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "wagecore/averages/nmoxOConsMedResult.h"

namespace staffdesk {

class TnMoxFrmConsultaEventoMedias {
 public:
  // Colours of the average-detail rows: the window text and dark blue.
  static constexpr int kCorTexto = -16777208;
  static constexpr int kCorAzulEscuro = 0x804000;

  TnMoxFrmConsultaEventoMedias();
  virtual ~TnMoxFrmConsultaEventoMedias() = default;
  pl::TnClientDataSet MemTableEhFunc{"MemTableEhFunc"};
  pl::TnClientDataSet MemTableEhEvento{"MemTableEhEvento"};
  pl::TnClientDataSet MemTableEhDetEv{"MemTableEhDetEv"};
  // The average level of the event grid is shown (detail asked for).
  bool DetalheMediaAtivo = false;

  void Limpar();
  // Posts the average-detail row being appended, its colour switching
  // whenever the averaged event differs from the previous row's.
  void PostarDetalhe();
  // The event grid offers a detail panel only when there are detail rows.
  bool VerificarDetalheEvento() const { return !MemTableEhDetEv.IsEmpty(); }

  // The figures of an event's average, of its last line used in the run.
  struct TnResumoMedia {
    int Meses = 0, Maior = 0, Divisor = 0;
    std::string TipoHoraExtra;
    pl::TDateTime CompetIni = 0, CompetFin = 0;
  };
  // Appends the months of the averages of (company, contract, event) that
  // the run used, one detail row each; `descricao` names a used event.
  TnResumoMedia DetalharMedias(const TnEventoMediaCalculada& medias, int empresa, int contrato, int evento,
                               const std::string& horaCent, const std::function<std::string(int)>& descricao);

 private:
  int corAtual_ = kCorTexto;
  int eventoAnterior_ = -1;
};

class TnMoxFrmConsultaEventoFerias : public TnMoxFrmConsultaEventoMedias {
 public:
  TnMoxFrmConsultaEventoFerias();
};

}  // namespace staffdesk

#pragma once
// The result frame of the vacation events query: the employees, the events
// of each (detail by contract) and the months of each average (detail by
// contract and event), as three in-memory tables.
#include "platform/data/ClientDataSet.h"

namespace staffdesk {

class TnMoxFrmConsultaEventoFerias {
 public:
  // Colours of the average-detail rows: the window text and dark blue.
  static constexpr int kCorTexto = -16777208;
  static constexpr int kCorAzulEscuro = 0x804000;

  TnMoxFrmConsultaEventoFerias();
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

 private:
  int corAtual_ = kCorTexto;
  int eventoAnterior_ = -1;
};

}  // namespace staffdesk

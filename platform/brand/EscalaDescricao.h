#pragma once
// Descriptions of work schedules as the eSocial journey of a contract shows
// them: a list of schedule and journey-type pairs whose descriptions are
// loaded at once.
#include <memory>
#include <string>
#include <vector>

namespace pl {

// A schedule and the eSocial journey type it is described for.
class TnEscalaJornada {
 public:
  TnEscalaJornada(int codigoEscala, int tipoJornada) : CodigoEscala(codigoEscala), TipoJornada(tipoJornada) {}
  int CodigoEscala;
  int TipoJornada;
  std::string Descricao;  // filled by TnListaEscalaDescricao::CarregarDescricoes
};

// Owns the schedules added to it.
class TnListaEscalaDescricao {
 public:
  void Adicionar(TnEscalaJornada* escala) { escalas_.emplace_back(escala); }
  // Substituto: the schedule package's eSocial journey text — the description of each schedule is its
  // registered name (ESCALA.DESCRESCALA, "" when the schedule does not exist).
  void CarregarDescricoes();
  // The loaded description of the schedule for the journey type ("" when it
  // is not in the list).
  std::string PegarDescricao(int codigoEscala, int tipoJornada) const;

 private:
  std::vector<std::unique_ptr<TnEscalaJornada>> escalas_;
};

}  // namespace pl

#pragma once
// While a scope lives, the incidence columns of an event are read once from
// the container's event register clone and looked up in a table by the
// incidence look-ups of the scope; outside any scope every look-up searches
// the clone. The register must not change inside a scope (one event's
// accumulation, or a pass over the run's employees).
class TEscopoIncidenciasEvento {
 public:
  TEscopoIncidenciasEvento() noexcept;
  ~TEscopoIncidenciasEvento();
  TEscopoIncidenciasEvento(const TEscopoIncidenciasEvento&) = delete;
  TEscopoIncidenciasEvento& operator=(const TEscopoIncidenciasEvento&) = delete;
};

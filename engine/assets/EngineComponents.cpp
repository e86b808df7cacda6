namespace engine { class ComponentRegistry; void RegisterEngineComponents(ComponentRegistry&) {} }
